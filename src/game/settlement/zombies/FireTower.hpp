#pragma once

#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {

/// The workshop whose soldier shoots at the zombie that the player taps, whether or not it has been bought.
class FireTower final : public Workshop {
public:
    void Describe(Fields& fields) override;
    /// Unlike other workshops, it heeds neither the hunt nor the leaving of the town.
    void OnEnable() override;

private:
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<FireTowerPanel>();
    }
    void Fire(Vec3 zombie);
    void RotateTo(Vec3 target) const;

    Ref<Object> firePoint;
    AudioClip bulletClip;
    Ref<Object> soldier;
    int bulletDamage = 0;
    /// What a town zombie that the bullet kills drops.
    int coinsPerKill = 0;
};

}  // namespace brindle
