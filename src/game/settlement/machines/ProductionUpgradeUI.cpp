/*
 * Keeps an open panel in step with one machine and carries out its purchases. Init subscribes to
 * the machine and the button, and UpdateValues redraws everything then and again on each
 * OnUpgrade. Paid levels come through Upgrade and free ones through Rewarded; both end in
 * CouldUpgrade, which also gives the gem for a milestone. Hide undoes what a session leaves
 * behind: the raised pitch, the press count, the advert offer and a prize still sliding.
 */
#include "game/settlement/machines/ProductionUpgradeUI.hpp"

#include <fmt/core.h>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/controls/ButtonClickEffect.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/numbers/LevelText.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"

namespace brindle {
namespace {

constexpr float kPitchPerPress = 0.1F;
constexpr float kPrizeHeight = 320;
constexpr float kPrizeSlideSeconds = 0.5F;
constexpr float kPrizeStaySeconds = 2;

/// With one decimal, unless that is 0.
std::string FormatWorkTime(float seconds) {
    // Rounding to tenths comes first, and the g format then drops a trailing zero: 1.26 reads "1.3
    // sec" and 2.04 reads "2 sec".
    return fmt::format("{:g} sec", std::round(seconds * 10) / 10);
}

}  // namespace

void ProductionUpgradeUI::Describe(Fields& fields) {
    MachinePanel::Describe(fields);
    fields.Required("levelText", levelText);
    fields.Required("incomeText", incomeText);
    fields.Required("timeText", timeText);
    fields.Required("slider", slider);
    fields.Required("upgradeButton", upgradeButton);
    fields.Optional("costIcon", costIcon);
    fields.Required("gemPoint", gemPoint);
    fields.Required("showAdParent", showAdParent);
    fields.Required("showAdText", showAdText);
    fields.Required("prizePopup", prizePopup);
    fields.Required("prizeText", prizeText);
    fields.Required("mostFreeUpgrades", mostFreeUpgrades);
}

void ProductionUpgradeUI::Expose(Operations& operations) {
    MachinePanel::Expose(operations);
    operations.Add("Upgrade", this, &ProductionUpgradeUI::Upgrade);
    operations.Add("Rewarded", this, &ProductionUpgradeUI::Rewarded);
}

void ProductionUpgradeUI::Init() {
    nameText->SetText(GoodsName());
    _machine->OnUpgrade.Add(_whileOpen, [this] { UpdateValues(); });
    upgradeButton->OnShowAds.Add(_whileOpen, [this](bool active) { ActiveShowAdParent(active); });
    // The subscriptions tell only of later changes, so the first drawing has to be asked for here.
    UpdateValues();
}

void ProductionUpgradeUI::Hide() {
    _settingsManager->ResetMainSoundPitch();
    _presses = 1;
    showAdParent->SetActive(false);
    ResetPrizeInfo();
    MachinePanel::Hide();
}

void ProductionUpgradeUI::UpdateValues() {
    const MachineUpgradeData& data = _machine->GetMachineUpgradeData();
    UpdateSlider();
    levelText->SetText(LevelText(_machine->Level()));
    incomeText->SetText(FormatNumber::Format(data.Income));
    timeText->SetText(FormatWorkTime(data.WorkTime));
    const bool isMax = _machine->GetProductionMachineData().IsMax();
    costText->SetText(isMax ? "MAX" : FormatNumber::Format(data.Cost));
    if (costIcon) costIcon->SetActive(!isMax);
    showAdText->SetText(fmt::format("+{}", FreeUpgrades(*_machine)));
    ControlCost();
}

void ProductionUpgradeUI::UpdateSlider() {
    const std::vector<int>& milestones = _machine->Milestones();
    // Finds the first milestone above the level; one just reached counts as passed, so the bar
    // starts again at 0. The list must be ascending and begin no higher than the level, because
    // std::prev steps back from the result.
    const auto next = std::upper_bound(milestones.begin(), milestones.end(), _machine->Level());
    gemPoint->SetActive(next != milestones.end());
    if (next != milestones.end()) {
        const int last = *std::prev(next);
        // With milestones 1, 10 and 25, level 16 fills (16 - 10) / (25 - 10) = 0.4 of the bar.
        // Without the casts the integer division would give 0.
        slider->SetFillAmount(static_cast<float>(_machine->Level() - last) /
                              static_cast<float>(*next - last));
        return;
    }
    slider->SetFillAmount(1);
    showAdParent->SetActive(false);
}

void ProductionUpgradeUI::ControlCost() {
    upgradeButton->SetStatus(_machine->GetMachineUpgradeData().Cost,
                             _machine->GetProductionMachineData().IsMax());
}

void ProductionUpgradeUI::Upgrade() {
    // Expose makes this callable by name, so it checks the panel, the levels left and the money
    // for itself.
    if (!IsShown() || _machine->GetProductionMachineData().IsMax()) return;
    if (!_money->CanAfford(_machine->GetMachineUpgradeData().Cost)) return;
    CouldUpgrade(*_machine, true);
    // The count rises after use and starts at 1, so successive purchases sound at pitch 1.1, 1.2,
    // 1.3 and so on until Hide.
    _settingsManager->PlayMainSound_WithPitch(clip, 1 + kPitchPerPress * static_cast<float>(_presses++), 1);
}

void ProductionUpgradeUI::CouldUpgrade(ProductionMachine& machine, bool isSpend) {
    machine.Upgrade(isSpend);
    // Looked up after the upgrade, so it is the level just reached that earns the gem.
    if (!std::binary_search(machine.Milestones().begin(), machine.Milestones().end(), machine.Level()))
        return;
    _gem->Increase(1);
    GameEvents::OnCollectEffect.Raise(ResourceType::Gem, gemPoint->Position(), 1);
}

void ProductionUpgradeUI::Rewarded() {
    ProductionMachine& machine = *_machine;
    if (FreeUpgrades(machine) == 0) return;
    // The callback holds the machine that the advert was offered for and does not read _machine
    // again, so the levels go to that one.
    AdsManager::Instance->TryShowRewarded(machine, [this, &machine] {
        // The number is worked out once, when the reward arrives, so levels bought since the offer
        // are already taken off.
        for (int left = FreeUpgrades(machine); left > 0; --left) CouldUpgrade(machine, false);
        ActiveShowAdParent(false);
    });
}

void ProductionUpgradeUI::ActiveShowAdParent(bool active) {
    // The button's wish to show the offer is not enough: the machine must also be on its last
    // stretch with a level left to give.
    showAdParent->SetActive(active && _machine->IsPastNextToLastMilestone() && _machine->LevelsLeft() > 0);
}

void ProductionUpgradeUI::PrizeInfo(std::string_view lines) {
    // A prize still on its way is cut short, so the new one starts from the resting place. The
    // whole run takes 0.5 + 2 + 0.5 = 3 seconds.
    ResetPrizeInfo();
    prizePopup->SetActive(true);
    prizeText->SetText(lines);
    _prizeTween = Sequence(*this)
                      .Chain(Tween::AnchoredY(*prizePopup, kPrizeHeight, kPrizeSlideSeconds))
                      .ChainDelay(kPrizeStaySeconds)
                      .Chain(Tween::AnchoredY(*prizePopup, 0, kPrizeSlideSeconds))
                      .OnComplete(*this, [this] { prizePopup->SetActive(false); });
}

void ProductionUpgradeUI::ResetPrizeInfo() {
    _prizeTween.Stop();
    prizePopup->SetAnchoredY(0);
    prizePopup->SetActive(false);
}

Vec2 ProductionUpgradeUI::GetUpgradeButtonPos() const {
    return upgradeButton->GetButton().GetRect().ScreenBox().Center();
}

int ProductionUpgradeUI::FreeUpgrades(const ProductionMachine& machine) const {
    // With 3 levels left and mostFreeUpgrades at 5 this gives 3; at the top level it gives 0, and
    // Rewarded then offers nothing.
    return std::min(machine.LevelsLeft(), mostFreeUpgrades);
}

}  // namespace brindle
