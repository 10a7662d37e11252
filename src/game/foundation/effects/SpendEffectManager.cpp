/*
 * Listens for payments while enabled and places a pooled burst at the screen point that each one
 * names. The resource type alone decides which pool it comes from.
 */
#include "game/foundation/effects/SpendEffectManager.hpp"

#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {

void SpendEffectManager::OnEnable() {
    ListenWhileEnabled(GameEvents::OnSpendEffect, &SpendEffectManager::Create);
}

void SpendEffectManager::Create(ResourceType spendType, Vec2 target) {
    if (PoolData* pool = PoolOf(spendType)) pool->PullGameObject().SetPosition(Vec3(target, 0));
}

PoolData* SpendEffectManager::PoolOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Money:
            return &_poolManager->UIMoneyParticle();
        case ResourceType::Gem:
            return &_poolManager->UIGemParticle();
        case ResourceType::Coin:
            return &_poolManager->UICoinParticle();
        case ResourceType::Star:
            return &_poolManager->UIStarParticle();
        // Any other resource has no burst; Create checks for null and shows nothing.
        default:
            return nullptr;
    }
}

}  // namespace brindle
