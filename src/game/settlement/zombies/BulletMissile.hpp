#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class VillagerAreaZombie;

/// A front radio worker's pooled missile, which is only for show: it flies to where its zombie was at the
/// launch and does no harm.
class BulletMissile final : public Component {
public:
    void PhysicsStep() override;

    /// For a missile that was just placed at its gun.
    void Init(VillagerAreaZombie& villagerAreaZombie);

private:
    void Rotate() { Self().LookAt(_targetPosition); }

    Ref<VillagerAreaZombie> _villagerAreaZombie;
    Vec3 _targetPosition{0};
};

}  // namespace brindle
