#pragma once

#include "game/foundation/tutorial/TutorialInfoSO.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {

class ParticleSystem;

/// A workshop whose villagers gather in a circle round one of its spots.
class CircleWorkshop : public Workshop {
public:
    void Describe(Fields& fields) override;
    Vec3 GetDoor() override;

protected:
    /// The spot that the villager stands at.
    const Object& TargetOf(const Component& villager) const;

private:
    std::vector<Ref<Object>> targetVillagerMovePoses;
    float radiusCircle = 1;

    float _currentAngle = 0;
};

/// Each work level raises the villagers' tips.
class BarWorkShop final : public CircleWorkshop {
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<BarWorkshopPanel>();
    }
    void VillagerEnterWorkShop(VillagerWorkshopAnim& pose) override;
    void OnWorkLevelUp() override;
    std::string GetUpgradeValue() const override;
    bool IsBonusDone() const override;
};

/// Each work level makes the villagers faster.
class GymWorkshop final : public CircleWorkshop {
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<GymWorkshopPanel>();
    }
    void VillagerEnterWorkShop(VillagerWorkshopAnim& pose) override;
    void OnWorkLevelUp() override;
    std::string GetUpgradeValue() const override;
    bool IsBonusDone() const override;
};

/// A shooting range; each work level makes the villagers richer.
class LootWorkshop final : public Workshop {
public:
    void Describe(Fields& fields) override;
    Vec3 GetDoor() override;

private:
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<LootWorkshopPanel>();
    }
    void VillagerEnterWorkShop(VillagerWorkshopAnim& pose) override;
    void OnWorkLevelUp() override;
    std::string GetUpgradeValue() const override;
    bool IsBonusDone() const override;

    Ref<Object> targetVillagerMovePoses;
    Ref<Object> targetArea;
};

/// Each work level calls a newcomer, up to the town's limit.
class RadioWorkshop : public CircleWorkshop {
protected:
    /// False, with a warning, at the limit.
    bool CallNewcomer() const;

private:
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<RadioTowerPanel>();
    }
    std::string GetUpgradeValue() const override;
    bool IsBonusDone() const override;
};

/// Grows by automatic work alone, and takes taps only once a tutorial is completed.
class RadioTowerWorkshop final : public RadioWorkshop {
public:
    void Describe(Fields& fields) override;

private:
    void VillagerEnterWorkShop(VillagerWorkshopAnim& pose) override;
    void OnWorkLevelUp() override;
    void PlayEffect() const override;
    void Unlock() override;

    TutorialInfoSO* tutorialInfo = nullptr;
};

/// Its workers fire at the zombies, and each newcomer also makes the villagers richer.
class FrontRadioWorkshop final : public RadioWorkshop {
    void VillagerEnterWorkShop(VillagerWorkshopAnim& pose) override;
    void OnWorkLevelUp() override;
    bool HasWorkBeyondBonus() const override { return true; }
};

/// Each work level pays one fuel.
class FuelWorkshop final : public Workshop {
public:
    void Describe(Fields& fields) override;

private:
    WorkshopPanel* FindWorkshopPanel(const IViewController& views) const override {
        return views.GetView<FuelWorkshopPanel>();
    }
    void OnWorkLevelUp() override;

    ResourceSO* fuel = nullptr;
};

/// Scenery that only looks like a gym.
class FrontGymWorkshop final : public Component {};

/// A muzzle flash for an animation to set off.
class LootWorkshopShootParticle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Play() const;

private:
    Ref<ParticleSystem> shootParticle;
};

}  // namespace brindle
