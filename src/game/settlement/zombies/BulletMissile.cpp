/*
 * Flies a missile in a straight line at 30 units a second to a point fixed at launch, then has the
 * zombie bleed and deactivates itself.
 */
#include "game/settlement/zombies/BulletMissile.hpp"

#include "engine/core/Clock.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"

namespace brindle {
namespace {

constexpr float kMissileUnitsPerSecond = 30;
constexpr float kMissileArrivalDistance = 0.01F;

}  // namespace

void BulletMissile::Init(VillagerAreaZombie& villagerAreaZombie) {
    _villagerAreaZombie = &villagerAreaZombie;
    _targetPosition = villagerAreaZombie.Position();
    // Needs the target set first.
    Rotate();
}

void BulletMissile::PhysicsStep() {
    Self().SetPosition(
        MoveTowards(Position(), _targetPosition, kMissileUnitsPerSecond * Clock::kPhysicsStep));
    if (glm::distance(Position(), _targetPosition) > kMissileArrivalDistance) return;
    // The blood appears where the zombie is now, not where the missile lands.
    if (_villagerAreaZombie) _villagerAreaZombie->SpawnBloodParticle();
    SetActive(false);
}

}  // namespace brindle
