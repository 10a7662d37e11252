/*
 * Measures the time since the stored leaving moment and pays money and coins for it. OnCreate
 * reads that moment. OfferReward then waits for the town, while income and villagers are added up,
 * and shows the reward, which GivePrize pays plainly or multiplied after an advert. Until
 * OfferReward has judged the absence, _isAbsenceSettled blocks each write of a new leaving time,
 * so a game that ends early keeps the old one.
 */
#include "game/rewards/offline/OfflinePanel.hpp"

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kReportSeconds = 1;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kYear = 365 * kDay;

/// The two largest units that say it, as "2 h 5 min" or "3 days".
std::string AwayText(int seconds) {
    // The seconds stop counting after 68 years.
    if (seconds >= kYear) return "over a year";
    // Hours are used up to two days, so 30 hours read "30 h" and 50 hours read "2 days".
    if (seconds >= 2 * kDay) return fmt::format("{} days", seconds / kDay);
    if (seconds >= kHour) {
        // The operators run left to right: 7500 s leaves 300 after the full hours, which is 5
        // minutes, so the text is "2 h 5 min".
        const int minutes = seconds % kHour / kMinute;
        return minutes > 0 ? fmt::format("{} h {} min", seconds / kHour, minutes)
                           : fmt::format("{} h", seconds / kHour);
    }
    if (seconds >= kMinute) return fmt::format("{} min", seconds / kMinute);
    return fmt::format("{} s", seconds);
}

}  // namespace

void OfflinePanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Optional("minRequiredSeconds", minRequiredSeconds);
    fields.Required("lastLoginId", lastLoginId);
    fields.Required("moneyText", moneyText);
    fields.Required("coinText", coinText);
    fields.Required("coinTile", coinTile);
    fields.Required("noteText", noteText);
    fields.Required("awayNote", awayNote);
    fields.Required("fullNote", fullNote);
    fields.Required("secondsPerSale", secondsPerSale);
    // A divisor in OfferReward, as secondsPerCoin is.
    fields.Expect(secondsPerSale > 0, "secondsPerSale", "above 0");
    fields.Required("mostMoney", mostMoney);
    fields.Required("secondsPerCoin", secondsPerCoin);
    fields.Expect(secondsPerCoin > 0, "secondsPerCoin", "above 0");
    fields.Required("mostCoinSeconds", mostCoinSeconds);
    fields.Required("coinShare", coinShare);
    fields.Required("advertMultiplier", advertMultiplier);
}

void OfflinePanel::Expose(Operations& operations) {
    GroupView::Expose(operations);
    operations.Add("GivePrize", this, &OfflinePanel::GivePrize);
    operations.Add("MultiplyMoney", this, &OfflinePanel::MultiplyMoney);
}

void OfflinePanel::Construct(ResourceSoHandler& resourceSoHandler) {
    _money = resourceSoHandler.moneyResourceSo;
    _coin = resourceSoHandler.coinResourceSo;
}

void OfflinePanel::OnCreate() {
    const std::optional<DateTime> left =
        DateTime::ParseUtcTicks(BrindleSave::Load(lastLoginId, std::string()));
    if (left) _timeSpan = DateTime::UtcNow() - *left;
    // With no stored moment that parses, nothing is owed: no reward is offered, and leaving times
    // may be written at once.
    _isAbsenceSettled = !left;
}

void OfflinePanel::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &OfflinePanel::ResetData);
    // Whatever ends the game next, the absence that follows counts from the last write.
    ListenWhileEnabled(SaveSystem::OnWriting, &OfflinePanel::SaveLastLoginTime);
}

void OfflinePanel::OnPause(bool paused) {
    if (paused) SaveLastLoginTime();
}

int OfflinePanel::TotalSecondsOffline() const {
    constexpr double kMost = std::numeric_limits<int>::max();
    const double seconds = std::floor(static_cast<float>(_timeSpan.TotalSeconds()));
    // Clamped before the cast, because converting a double outside int's range is undefined
    // behaviour.
    return static_cast<int>(std::clamp(seconds, -kMost, kMost));
}

Routine OfflinePanel::OfferReward() {
    if (_isAbsenceSettled) co_return;
    co_await Seconds(kReportSeconds);
    co_await Until(&SceneBootstrapper::IsGameplayLoaded);
    // Set before the early returns, so an absence that is too short or earns nothing is used up as
    // well, and leaving times are written again.
    _isAbsenceSettled = true;

    const int seconds = TotalSecondsOffline();
    // With the default minimum of 10, the negative seconds of a clock set back end here too.
    if (seconds < minRequiredSeconds) {
        Log::Info("Offline time ({}s) is less than the minimum required ({}s).", seconds, minRequiredSeconds);
        co_return;
    }
    // An income of 50, 600 seconds away and a sale every 10 seconds give 50 * 600 / 10 = 3000, cut
    // to mostMoney if that is less.
    _calculatedReward = std::min<BigAmount>(_allActiveProductionIncome * seconds / secondsPerSale, mostMoney);
    // Without money the popup stays closed, even if the villagers earned coins.
    if (_calculatedReward <= 0) co_return;
    // The division is in floating point, so fractions survive: 4 villagers, 60 seconds per coin,
    // 600 counted seconds and a share of 0.5 give 4 / 60 * 600 * 0.5 = 20 coins.
    _coinReward = _activeTotalHuman / secondsPerCoin * std::min(seconds, mostCoinSeconds) * coinShare;

    moneyText->SetText(FormatNumber::Format(_calculatedReward));
    coinText->SetText(std::to_string(static_cast<int>(_coinReward)));
    // Tests the same truncated number that the text shows, so 0.8 of a coin hides the tile.
    coinTile->SetActive(static_cast<int>(_coinReward) > 0);
    const std::string& note = _calculatedReward >= mostMoney ? fullNote : awayNote;
    // The note is a field's text, known only at run time, so fmt can't check it while compiling.
    noteText->SetText(fmt::format(fmt::runtime(note), AwayText(seconds)));
    Show();
}

void OfflinePanel::GivePrize() {
    // std::exchange empties the reward as it reads it, so a repeated call adds nothing more.
    _money->Increase(std::exchange(_calculatedReward, 0) * _multiplier);
    GameEvents::OnCollectEffect.Raise(ResourceType::Money, moneyText->Position(), kRewardIconCount);
    _coin->Increase(std::exchange(_coinReward, 0) * _multiplier);
    GameEvents::OnCollectEffect.Raise(ResourceType::Coin, coinText->Position(), kRewardIconCount);
    // The leaving time moves up after the payment and before the write is requested, so that the
    // next launch doesn't count the paid absence again.
    SaveLastLoginTime();
    SaveSystem::WriteSoon();
    Hide();
}

void OfflinePanel::MultiplyMoney() {
    AdsManager::Instance->TryShowRewarded(*this, [this] {
        // Set before GivePrize, which applies it to money and coins alike. Until an advert is
        // rewarded it stays 1.
        _multiplier = advertMultiplier;
        GivePrize();
    });
}

void OfflinePanel::SaveLastLoginTime() const {
    // The stored moment is the only record of an unsettled absence. Overwriting it, say on a pause
    // during loading, would cut the next measured absence down to the time since that pause.
    if (!_isAbsenceSettled) return;
    BrindleSave::Save(std::to_string(DateTime::UtcNow().Ticks()), lastLoginId);
    OnLastLoginTimeSaved.Raise();
}

}  // namespace brindle
