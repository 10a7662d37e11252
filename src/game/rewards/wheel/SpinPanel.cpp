/*
 * Runs a prize wheel whose result is drawn before it moves: GetRandom fixes the sector and the
 * angle, and the tween only plays them out. Turn spins at once if a free spin is left, and
 * otherwise offers an advert whose reward adds free spins for a later press. Changes of the count
 * come back through OnChangeValue to SetView, which redraws the button and the number. A spin ends
 * in GivePrize, either when the tween completes or through FinishSpinEarly on a pause or quit.
 */
#include "game/rewards/wheel/SpinPanel.hpp"

#include <numeric>

#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"
#include "game/rewards/wheel/SpinRewarded.hpp"

namespace brindle {
namespace {

constexpr int kTurnDegrees = 360;
// Whole turns only, so that the run-up does not change where the wheel comes to rest.
constexpr int kRunUpDegrees = 2 * kTurnDegrees;
/// The pointer never rests closer than this to a sector's edge.
constexpr int kEdgeDegrees = 5;
constexpr float kSpinSeconds = 2;

}  // namespace

void SpinPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("spinDataSo", spinDataSo);
    fields.Required("wheel", wheel);
    fields.Required("spinButtonTMP", spinButtonTMP);
    fields.Required("turnButton", turnButton);
    fields.Optional("percents", percents);
    fields.Required("freeCountTMP", freeCountTMP);
    fields.Required("videoIconImage", videoIconImage);
    fields.Required("spinRewardedData", spinRewardedData);
    fields.Required("advertSpins", advertSpins);
    fields.Required("wonMark", wonMark);
    fields.Expect(spinRewardedData.size() == percents.size(), "spinRewardedData", "a prize for each weight");
    // With a sum of 0 the roll would pass all the sectors in GetRandom and run off the end of the
    // list. The check also rules out an empty list, by whose size SectorDegrees would divide.
    fields.Expect(std::accumulate(percents.begin(), percents.end(), 0) > 0, "percents", "a sum above 0");
}

void SpinPanel::OnEnable() {
    ListenWhileEnabled(spinDataSo->OnChangeValue, &SpinPanel::SetView);
}

void SpinPanel::Start() {
    turnButton->OnClick.Add(this, &SpinPanel::Turn);
    SetView();
}

void SpinPanel::OnPause(bool paused) {
    if (paused) FinishSpinEarly();
}

void SpinPanel::Show() {
    // The count's event is heard only while the panel is enabled, so the view is brought up to
    // date here as well.
    SetView();
    PanelView::Show();
}

void SpinPanel::Turn() {
    if (spinDataSo->HaveFreeRight()) return Spin();
    // The button stays: nobody is told when an advert brings no reward, so nobody could bring it back.
    AdsManager::Instance->TryShowRewarded(*this, [this] { SetWheelRight(advertSpins); });
}

void SpinPanel::SetView() {
    const bool isFree = spinDataSo->HaveFreeRight();
    videoIconImage->SetActive(!isFree);
    spinButtonTMP->SetText(isFree ? "Spin" : "Spin +" + std::to_string(advertSpins));
    turnButton->SetInteractable(true);
    freeCountTMP->SetText(std::to_string(spinDataSo->FreeCount()));
    SendNotification(isFree);
}

void SpinPanel::SetWheelRight(int value) {
    spinDataSo->SetFreeCount(spinDataSo->FreeCount() + value);
}

int SpinPanel::SectorDegrees() const {
    // Whole-number division: eight weights give 45 degrees, and only a number of weights that
    // divides 360 fills the circle exactly.
    return kTurnDegrees / static_cast<int>(percents.size());
}

// Subtracts weights from the roll until it falls inside one. With eight weights of 45, a roll of
// 100 drops to 55 and then 10, which is below 45, so the index is 2 and the angle lies between 95
// and 130. A sector must be wider than twice kEdgeDegrees to leave room for the second draw.
void SpinPanel::GetRandom() {
    int roll = Random::Range(0, std::accumulate(percents.begin(), percents.end(), 0));
    for (_prizeIndex = 0; roll >= percents.at(_prizeIndex); ++_prizeIndex) roll -= percents[_prizeIndex];
    const int sector = SectorDegrees();
    _angle = _prizeIndex * sector + Random::Range(kEdgeDegrees, sector - kEdgeDegrees);
}

void SpinPanel::Spin() {
    // Hidden until GivePrize, so that a second press cannot draw a new prize during the spin.
    turnButton->SetActive(false);
    wonMark->SetActive(false);
    GetRandom();
    _spin = Tween::LocalAngles(*wheel, Vec3(0), Vec3(0, 0, _angle + kRunUpDegrees), kSpinSeconds)
                .OnComplete(*this, [this] { GivePrize(); });
    // The spin is paid for at its start. The SetView that this sets off makes the button
    // interactable but does not show it again.
    SetWheelRight(-1);
}

void SpinPanel::FinishSpinEarly() {
    // Without a running spin there is no prize left to give, so a pause after the end does not pay
    // it twice.
    if (!_spin.IsAlive()) return;
    _spin.Stop();
    // The full turns of the run-up are left out, as they end at the same rotation.
    wheel->SetLocalRotation(FromEuler(Vec3(0, 0, _angle)));
    GivePrize();
}

void SpinPanel::GivePrize() {
    turnButton->SetActive(true);
    // The light turns with the wheel, and lies on the won sector wherever in it the pointer stopped.
    wonMark->SetLocalRotation(FromEuler(Vec3(0, 0, -_prizeIndex * SectorDegrees())));
    wonMark->SetActive(true);
    spinRewardedData.at(_prizeIndex)->ClaimRewarded(wheel->Position());
}

}  // namespace brindle
