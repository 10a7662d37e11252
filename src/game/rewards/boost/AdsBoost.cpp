/*
 * Runs a countdown that multiplies two resources while it is above zero. Start restores the time,
 * Update takes off each frame's share, and BoostIncome adds more, at once the first time and
 * through a rewarded advert later. All of them go through SetTimeRemaining, which keeps the label,
 * the bar and the multipliers in line with the time.
 */
#include "game/rewards/boost/AdsBoost.hpp"

#include <fmt/format.h>

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"

namespace brindle {
namespace {

// What follows the id in the keys.
constexpr char kFreeStartUsedKey[] = "IsFirst";
constexpr char kRunningKey[] = "Boost";

}  // namespace

void AdsBoost::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("resourceMoney", resourceMoney);
    fields.Required("resourceCoin", resourceCoin);
    fields.Required("defaultTime", defaultTime);
    fields.Required("boostMultiplier", boostMultiplier);
    fields.Required("timeText", timeText);
    fields.Required("adsSliderParent", adsSliderParent);
    fields.Required("adsSlider", adsSlider);
    fields.Required("id", id);
    fields.Required("offlinePanel", offlinePanel);
    fields.Required("freeBoost", freeBoost);
}

void AdsBoost::Expose(Operations& operations) {
    ObjectView::Expose(operations);
    operations.Add("BoostIncome", this, &AdsBoost::BoostIncome);
    operations.Add("Interstitial", this, &AdsBoost::Interstitial);
}

void AdsBoost::Start() {
    freeBoost->SetActive(Preferences::GetInt(id + kFreeStartUsedKey) == 0);
    // Restoring comes before Save is attached, so the stored time is read before this object can
    // overwrite it with its initial 0.
    Restore();
    offlinePanel->OnLastLoginTimeSaved.Add(this, &AdsBoost::Save);
}

void AdsBoost::Update() {
    if (_isBoostActive) SetTimeRemaining(_timeRemaining - Clock::Delta());
}

void AdsBoost::BoostIncome() {
    if (Preferences::GetInt(id + kFreeStartUsedKey) != 0) {
        // The prize is given in the callback, not here, so asking for an advert adds no time by
        // itself.
        return AdsManager::Instance->TryShowRewarded(*this, [this] { GivePrize(0); });
    }
    Preferences::SetInt(id + kFreeStartUsedKey, 1);
    freeBoost->SetActive(false);
    GivePrize(0);
}

void AdsBoost::GivePrize(int extraSeconds) {
    // Time is added to what is left: with 30 seconds remaining and a default of 120, the boost
    // runs for 150.
    SetTimeRemaining(_timeRemaining + static_cast<float>(defaultTime + extraSeconds));
}

void AdsBoost::Interstitial() {
    AdsManager::Instance->ShowInterstitial();
}

void AdsBoost::Restore() {
    const float stored = BrindleSave::Load(id + kRunningKey, false) ? BrindleSave::Load(id, 0.0F) : 0;
    // A negative offline count is taken as 0, so it cannot add time. With 100 stored, 40 seconds
    // away leave 60, while 150 away give -50, which SetTimeRemaining raises to 0.
    SetTimeRemaining(stored - static_cast<float>(std::max(offlinePanel->TotalSecondsOffline(), 0)));
}

void AdsBoost::Save() const {
    BrindleSave::Save(_timeRemaining, id);
    BrindleSave::Save(_isBoostActive, id + kRunningKey);
}

void AdsBoost::SetTimeRemaining(float seconds) {
    _timeRemaining = std::max(seconds, 0.0F);
    const int whole = BigAmount(_timeRemaining).ToInt();
    // 125 seconds show as 02:05. Minutes are not carried into hours, so 3700 seconds show as
    // 61:40.
    timeText->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
    adsSlider->SetFillAmount(_timeRemaining / static_cast<float>(defaultTime));
    SetBoostActive(_timeRemaining > 0);
}

void AdsBoost::SetBoostActive(bool active) {
    // Set before the early return, so the first call hides the bar even though the boost already
    // counts as inactive.
    adsSliderParent->SetActive(active);
    // The multipliers change only when the state does. Update comes through here every frame of a
    // boost, and would otherwise add them again each time.
    if (std::exchange(_isBoostActive, active) == active) return;
    for (ResourceSO* resource : {resourceMoney, resourceCoin}) {
        if (active) {
            resource->AddMultiplier(boostMultiplier);
        } else {
            resource->RemoveMultiplier(boostMultiplier);
        }
    }
}

}  // namespace brindle
