/*
 * Decides when a timed reward can be claimed, and pays it out as a chest or as a currency. Start
 * picks the first state from the time since the last claim and an optional unlock condition.
 * ClaimReward pays through OnClaim, which each kind of reward fills in, and then moves on to an
 * advert offer or to claimed. State changes go through SetState, which also tells the listeners
 * and updates the notification.
 */
#include "game/rewards/daily/DailyRewardItem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Rect.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/effects/ImageAnimator.hpp"
#include "game/foundation/save/ObservableData.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"
#include "game/rewards/store/StorePanel.hpp"

namespace brindle {
namespace {

constexpr char kWatchedAdsKey[] = "CurrentWatchedAds";
/// By `ETimeIntervals`.
constexpr std::array<double, 4> kIntervalHours{1, 24, 7 * 24, 30 * 24};

}  // namespace

void DailyRewardItem::Describe(Fields& fields) {
    fields.Required("rewardDescription", rewardDescription);
    fields.Optional("rwConditionDescription", rwConditionDescription);
    fields.Optional("observableData", observableData);
    fields.Required("id", id);
    fields.Optional("requiredWatchedAds", requiredWatchedAds);
    fields.Optional("timeInterval", timeInterval);
    fields.Optional("requiredTime", requiredTime);
}

void DailyRewardItem::Start() {
    // Created here and not earlier, because the id and the interval depend on fields that Describe
    // reads.
    _timeIntervalHandler.emplace(id, Interval());
    if (!_timeIntervalHandler->HasTimePassed()) {
        Log::Info("Time has not passed, and its already claimed..");
        return OfferAdvertIfAny();
    }
    // A new period starts its advert count from zero.
    SetWatchedAds(0);
    Log::Info("Time has passed");
    // Listening must start before the check below, which stops it again if the condition is
    // already met. The other way round, a later change could make a claimed reward available
    // again.
    if (observableData) observableData->OnValueChanged.Add(this, &DailyRewardItem::EnableRewardIfUnlocked);
    EnableRewardIfUnlocked();
}

void DailyRewardItem::ClaimReward() {
    if (_state == DailyRewardState::Available) {
        OnClaim();
        // Only the free claim restarts the period; a claim through an advert leaves its timing
        // alone.
        _timeIntervalHandler.value().UpdateTime();
        OfferAdvertIfAny();
    } else if (_state == DailyRewardState::AvailableWithAdCondition) {
        // Nothing is granted and the state stays as it is until the callback runs.
        AdsManager::Instance->TryShowRewarded(*this, [this] {
            OnClaim();
            SetWatchedAds(WatchedAds() + 1);
            OfferAdvertIfAny();
        });
    }
}

TimeSpan DailyRewardItem::Interval() const {
    // A requiredTime of 2 with the interval at index 1 gives 2 times 24, or 48 hours.
    return TimeSpan::FromHours(requiredTime * kIntervalHours.at(static_cast<std::size_t>(timeInterval)));
}

int DailyRewardItem::WatchedAds() const {
    // The id keeps the counts of different rewards apart, so two rewards must not share one. With
    // nothing stored the count is 0.
    return BrindleSave::Load(id + kWatchedAdsKey, 0);
}

void DailyRewardItem::SetWatchedAds(int count) const {
    BrindleSave::Save(count, id + kWatchedAdsKey);
}

void DailyRewardItem::SetState(DailyRewardState state) {
    _state = state;
    OnStateChanged.Raise(state);
    // Just the free claim raises the notification; every other state withdraws it.
    SendNotification(state == DailyRewardState::Available);
}

void DailyRewardItem::EnableRewardIfUnlocked() {
    if (observableData) {
        // The listener stays on while the condition is unmet, so the next change of the value runs
        // this check again.
        if (!observableData->Value()) return SetState(DailyRewardState::Unavailable);
        // Once unlocked, later changes of the value no longer matter.
        observableData->OnValueChanged.RemoveAll(*this);
    }
    SetState(DailyRewardState::Available);
}

void DailyRewardItem::OfferAdvertIfAny() {
    SetState(CanGetWithAd() ? DailyRewardState::AvailableWithAdCondition : DailyRewardState::Claimed);
}

void DailyChestRewardItem::Describe(Fields& fields) {
    DailyRewardItem::Describe(fields);
    fields.Required("chestData", chestData);
}

void DailyChestRewardItem::OnClaim() {
    // The roller is needed only for this call; the rewards it makes refer to the inventory, not to
    // it.
    RandomChestLoot(*chestData, *_inventory).GetRandomChestLoot();
}

void DailyRewardResourceItem::Describe(Fields& fields) {
    DailyRewardItem::Describe(fields);
    fields.Required("transaction", transaction);
}

void DailyRewardResourceItem::OnClaim() {
    // The currency is granted first, so leaving early below skips only the flying images.
    transaction.resource->Increase(transaction.amount);
    const StorePanel* store = _viewController->GetView<StorePanel>();
    Object* counter = store ? store->GetResourceContainer(transaction.resource->GetResourceType()) : nullptr;
    if (!counter) return;
    // The images fly from the middle of the screen to the middle of the store's counter for this
    // currency.
    ImageAnimator::Instance->StartImageAnimation({.amount = transaction.amount,
                                                  .sprite = transaction.resource->ResourceSprite(),
                                                  .spawnPosition = Screen::Size() / 2.0F,
                                                  .targetPosition = Rect::Of(*counter).ScreenBox().Center()});
}

}  // namespace brindle
