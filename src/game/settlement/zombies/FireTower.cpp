/*
 * Answers a tap on a zombie with a shot. The event brings only the zombie's position; `Fire` plays
 * the sound, turns the soldier that way and sends a pooled bullet from the fire point, loaded with
 * the damage and the coins for a kill.
 */
#include "game/settlement/zombies/FireTower.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/hunt/rangers/BulletZombieHunt.hpp"

namespace brindle {
void FireTower::Describe(Fields& fields) {
    Workshop::Describe(fields);
    fields.Required("firePoint", firePoint);
    fields.Required("bulletClip", bulletClip);
    fields.Required("soldier", soldier);
    fields.Required("bulletDamage", bulletDamage);
    fields.Required("coinsPerKill", coinsPerKill);
}

void FireTower::OnEnable() {
    ListenWhileEnabled(GameEvents::OnFireTower, &FireTower::Fire);
}

void FireTower::Fire(Vec3 zombie) {
    _settingsManager->PlaySound(bulletClip, 1);
    RotateTo(zombie);
    auto& bullet = _poolManager->BulletPool().PullAt<BulletZombieHunt>(firePoint->Position());
    bullet.Init(zombie, bulletDamage, coinsPerKill);
}

void FireTower::RotateTo(Vec3 target) const {
    // Leaving out the height keeps the soldier upright when the target is far below.
    soldier->SetRotation(LookRotation(Flat(target - soldier->Position())));
}

}  // namespace brindle
