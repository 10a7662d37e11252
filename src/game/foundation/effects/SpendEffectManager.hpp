#pragma once

#include "engine/scene/Component.hpp"
#include "game/foundation/currencies/ResourceType.hpp"

namespace brindle {

class PoolData;
class PoolManager;

/// Shows a burst of the currency where something was paid. Only money, gems, coins and stars have one.
class SpendEffectManager final : public Component {
public:
    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }
    void OnEnable() override;

    void Create(ResourceType spendType, Vec2 target);

private:
    PoolData* PoolOf(ResourceType type) const;

    PoolManager* _poolManager = nullptr;
};

}  // namespace brindle
