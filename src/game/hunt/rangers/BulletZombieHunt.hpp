#pragma once

#include "engine/core/Ref.hpp"
#include "engine/physics/Trigger.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class ParticleSystem;

/// What a bullet kills outright and flies on through: a zombie at the town's fence.
class IBulletVictim {
public:
    virtual void Death(int moneyIncome) = 0;

protected:
    ~IBulletVictim() = default;
};

/// The pooled bullet of rangers and the fire tower. It takes the same time to its aim whatever the distance,
/// and flies on until it meets a hunt zombie or has lived its life.
class BulletZombieHunt final : public Component, public ITriggerListener {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// For a bullet that was just placed at its fire point.
    void Init(Vec3 zombie, int damage, int income);
    void Hit() { SetActive(false); }
    void CancelLifeTime() { StopAllRoutines(); }

private:
    Routine LifeTime();

    Ref<ParticleSystem> system;

    int _damage = 0;
    int _income = 0;
    /// The whole way from the fire point to the aim.
    Vec3 _direction{0};
};

}  // namespace brindle
