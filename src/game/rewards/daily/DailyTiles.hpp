/*
 * Declares one tile class for each kind of login reward. Each binds the base template to its own
 * data asset and overrides what is paid; the label text is overridden for gems and boosts alone.
 */
#pragma once

#include "game/rewards/daily/DailyRewarded.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

class AdsBoost;
class ChestData;

class DailyGemLogin final : public DailyRewarded<GemDailyLoginDataSO> {
    void SetRewardInformationText() override;
    void GetRewarded() override;
};

class DailyLoginBoost final : public DailyRewarded<BoostDailyLoginDataSO> {
public:
    void Describe(Fields& fields) override;

private:
    void SetRewardInformationText() override;
    void GetRewarded() override;

    Ref<AdsBoost> adsBoost;
};

class DailyLoginChest final : public DailyRewarded<ChestDailyLoginDataSO> {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }

private:
    void GetRewarded() override;

    // The loot comes from this field, not from the day's data asset.
    ChestData* chest = nullptr;
    // Not owned; it must be supplied through Construct before a claim.
    Inventory* _inventory = nullptr;
};

/// Its amount follows the town's income, so the button that opens the calendar has it worked out.
class DailyLoginIncome final : public DailyRewarded<IncomeDailyLoginDataSO> {
public:
    void Expose(Operations& operations) override;

    void SetRewardInformationTextByButton() const;

private:
    void GetRewarded() override;
    BigAmount Income() const;
};

}  // namespace brindle
