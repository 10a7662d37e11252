#pragma once

#include "engine/core/BigAmount.hpp"
#include "engine/scene/Component.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

class ChestData;
class ResourceSO;
class SpinDataSO;
class Text;

/// The prize of one sector of the wheel.
class SpinRewarded : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { SetRewardedCountText(); }

    /// Icons fly from that point of the screen.
    virtual void ClaimRewarded(Vec2 pos) = 0;
    void SetRewardedCountText() const;

protected:
    int amount = 1;
    Ref<Text> rewardedCountTMP;
};

class SpinRewardedChest final : public SpinRewarded {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void ClaimRewarded(Vec2 pos) override;

private:
    ChestData* chestData = nullptr;
    Inventory* _inventory = nullptr;
};

class SpinRewardedFreeCount final : public SpinRewarded {
public:
    void Describe(Fields& fields) override;
    void ClaimRewarded(Vec2 pos) override;

private:
    SpinDataSO* spinData = nullptr;
};

/// While a boost multiplies its currency, the sector says so beside its amount, which stays the plain one.
class SpinRewardedResource : public SpinRewarded {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void ClaimRewarded(Vec2 pos) override;

private:
    virtual BigAmount Prize() const { return amount; }
    void ShowBoost() const;

    ResourceSO* resource = nullptr;
    /// Its text shows the multiplier.
    Ref<Object> boostMark;
};

/// Its amount is minutes of the town's average income, so the button that opens the wheel has it worked out.
class SpinRewardedResourceMoney final : public SpinRewardedResource {
public:
    void Expose(Operations& operations) override;

    void SetRewardedCountTextByButton() const;

private:
    BigAmount Prize() const override;
};

}  // namespace brindle
