#pragma once

#include <optional>
#include <string>

#include "game/foundation/currencies/ResourceTransaction.hpp"
#include "game/foundation/save/TimeIntervalHandler.hpp"
#include "game/foundation/views/Notification.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

class BoolObservableData;
class ChestData;

enum class ETimeIntervals { Hour, Day, Week, Month };

enum class DailyRewardState { Available, AvailableWithAdCondition, Claimed, Unavailable };

/// A reward that is free once an interval, and then to be had a few more times for an advert. Whether the
/// interval has passed is looked at once a launch.
class DailyRewardItem : public Component, public INotificationSender {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void ClaimReward();
    bool CanGetWithAd() const { return WatchedAds() < requiredWatchedAds; }
    TimeSpan GetRemainingTime() const { return _timeIntervalHandler.value().GetRemainingTime(); }
    const std::string& RewardDescription() const { return rewardDescription; }
    const std::string& RWConditionDescription() const { return rwConditionDescription; }

    Event<DailyRewardState> OnStateChanged;

private:
    virtual void OnClaim() = 0;

    TimeSpan Interval() const;
    int WatchedAds() const;
    void SetWatchedAds(int count) const;
    void SetState(DailyRewardState state);
    void EnableRewardIfUnlocked();
    void OfferAdvertIfAny();

    std::string rewardDescription;
    /// The title while the item is locked.
    std::string rwConditionDescription;
    /// If set, the item is locked until this is true.
    BoolObservableData* observableData = nullptr;
    std::string id;
    /// How many advert claims an interval has.
    int requiredWatchedAds = 1;
    ETimeIntervals timeInterval = ETimeIntervals::Hour;
    int requiredTime = 3;

    DailyRewardState _state = DailyRewardState::Unavailable;
    std::optional<TimeIntervalHandler> _timeIntervalHandler;
};

class DailyChestRewardItem final : public DailyRewardItem {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }

private:
    void OnClaim() override;

    ChestData* chestData = nullptr;
    Inventory* _inventory = nullptr;
};

/// Gives a currency, and flies an icon for each unit to the store's counter of it.
class DailyRewardResourceItem final : public DailyRewardItem {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController) { _viewController = &viewController; }

private:
    void OnClaim() override;

    ResourceTransaction transaction;
    IViewController* _viewController = nullptr;
};

}  // namespace brindle
