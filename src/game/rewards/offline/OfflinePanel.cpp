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
constexpr int kSecondsPerSale = 60;
constexpr int kMostMoney = 14'400;
/// Each villager earns a coin in this long, of which the player gets a share.
constexpr float kSecondsPerCoin = 120;
constexpr float kCoinShare = 0.5F;
constexpr int kMostCoinSeconds = 7200;
constexpr int kAdvertMultiplier = 3;

}  // namespace

void OfflinePanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Optional("minRequiredSeconds", minRequiredSeconds);
    fields.Required("lastLoginId", lastLoginId);
    fields.Required("moneyText", moneyText);
    fields.Required("coinText", coinText);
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
    _isAbsenceSettled = !left;
}

void OfflinePanel::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &OfflinePanel::ResetData);
}

void OfflinePanel::OnPause(bool paused) {
    if (paused) SaveLastLoginTime();
}

int OfflinePanel::TotalSecondsOffline() const {
    constexpr double kMost = std::numeric_limits<int>::max();
    const double seconds = std::floor(static_cast<float>(_timeSpan.TotalSeconds()));
    return static_cast<int>(std::clamp(seconds, -kMost, kMost));
}

Routine OfflinePanel::OfferReward() {
    if (_isAbsenceSettled) co_return;
    co_await Seconds(kReportSeconds);
    co_await Until(&SceneBootstrapper::IsGameplayLoaded);
    _isAbsenceSettled = true;

    const int seconds = TotalSecondsOffline();
    if (seconds < minRequiredSeconds) {
        Log::Info("Offline time ({}s) is less than the minimum required ({}s).", seconds, minRequiredSeconds);
        co_return;
    }
    _calculatedReward =
        std::min<BigAmount>(_allActiveProductionIncome * seconds / kSecondsPerSale, kMostMoney);
    if (_calculatedReward <= 0) co_return;
    _coinReward = _activeTotalHuman / kSecondsPerCoin * std::min(seconds, kMostCoinSeconds) * kCoinShare;

    moneyText->SetText(FormatNumber::Format(_calculatedReward));
    coinText->SetText(std::to_string(static_cast<int>(_coinReward)));
    Show();
}

void OfflinePanel::GivePrize() {
    _money->Increase(std::exchange(_calculatedReward, 0) * _multiplier);
    GameEvents::OnCollectEffect.Raise(ResourceType::Money, moneyText->Position(), kRewardIconCount);
    _coin->Increase(std::exchange(_coinReward, 0) * _multiplier);
    GameEvents::OnCollectEffect.Raise(ResourceType::Coin, coinText->Position(), kRewardIconCount);
    SaveLastLoginTime();
    Hide();
}

void OfflinePanel::MultiplyMoney() {
    AdsManager::Instance->TryShowRewarded(*this, [this] {
        _multiplier = kAdvertMultiplier;
        GivePrize();
    });
}

void OfflinePanel::SaveLastLoginTime() const {
    if (!_isAbsenceSettled) return;
    BrindleSave::Save(std::to_string(DateTime::UtcNow().Ticks()), lastLoginId);
    OnLastLoginTimeSaved.Raise();
}

}  // namespace brindle
