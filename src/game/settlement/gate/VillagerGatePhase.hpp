#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;

/// Walks to a point, but stands and takes aim for as long as a zombie of the hunt is near. It does no harm.
class VillagerGatePhase final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    void Advance();
    const Object* NearbyZombie() const;

    Ref<Object> targetPoint;
    float speed = 5;
    float detectionRadius = 5;
    /// Seconds between shots.
    float fireRate = 1;
    Ref<Animator> animator;
    LayerMask zombieLayers;

    float _secondsToNextShot = 0;
    bool _hasArrived = false;
};

}  // namespace brindle
