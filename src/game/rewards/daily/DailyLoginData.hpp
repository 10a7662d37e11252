#pragma once

#include "engine/core/DateTime.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/save/ClaimableData.hpp"

namespace brindle {

class ResourceSO;

/// Keeps the date from which the calendar counts.
class DailyLoginHandler {
public:
    /// Today, unless a first day is stored already.
    static void SetFirstDay();
    /// Today, while none is stored.
    static DateTime GetFirstDay();
};

/// One day of the calendar: its place, its looks, and whether it has been claimed.
class DailyRewardedDataContainer : public ClaimableData {
public:
    void Describe(Fields& fields) override;

    void OnClaim();

    Sprite rewardedInformationIcon;
    Sprite claimedBG;
    /// The background of a missed day.
    Sprite adBG;
    /// 0 for the first day.
    int index = 0;

    Event<> onValueChanged;
};

class GemDailyLoginDataSO final : public DailyRewardedDataContainer {
public:
    void Describe(Fields& fields) override;

    ResourceSO* resourceSo = nullptr;
    int amount = 0;
};

class BoostDailyLoginDataSO final : public DailyRewardedDataContainer {
public:
    void Describe(Fields& fields) override;

    /// Minutes of the advert boost.
    int amount = 0;
};

class ChestDailyLoginDataSO final : public DailyRewardedDataContainer {};

class IncomeDailyLoginDataSO final : public DailyRewardedDataContainer {
public:
    void Describe(Fields& fields) override;

    ResourceSO* money = nullptr;
    /// Minutes of average income.
    int amount = 0;
};

}  // namespace brindle
