/*
 * Takes a machine from locked plot to top level, joining its saved prices, its level, the town's
 * progress and the two panels. Start must build the level system before anything reads Level(); it
 * then prices the machine if needed and opens or hides it. Unlock pays and opens; Upgrade may pay,
 * gains a level and then moves the prices on. A gained level comes back through OnLevelChanged to
 * OnLevelUp, which hands out the stand rewards. The red dot is worked out again on money changes,
 * after an unlock and after an upgrade.
 */
#include "game/settlement/machines/ProductionMachine.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"
#include "game/settlement/machines/Formulas.hpp"
#include "game/settlement/machines/ProductionUpgradeUI.hpp"
#include "game/settlement/machines/UnlockWorldUI.hpp"
#include "game/settlement/machines/WorkEffect.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {
namespace {

constexpr float kWorkPulseScale = 1.07F;

}  // namespace

void ProductionMachine::Describe(Fields& fields) {
    fields.Required("productionMachineData", productionMachineData);
    fields.Required("sceneSettings", sceneSettings);
    fields.Required("model", model);
    fields.Required("introductionBoxEffect", introductionBoxEffect);
    fields.Required("machineSlots", machineSlots);
    fields.Optional("questCounter", questCounter);
    fields.Optional("lastQuestCounter", lastQuestCounter);
    fields.Optional("standRewardsByLevel", standRewardsByLevel);
    // Set first so that it is the default for the optional field below; an id of "grill" gives
    // "grillslots".
    if (productionMachineData) productionAreaId = productionMachineData->id + "slots";
    fields.Optional("productionAreaId", productionAreaId);
    fields.Optional("levels", levels);
    // The last entry is used as the top level, and IsPastNextToLastMilestone indexes size() - 2,
    // so the list must be sorted and hold at least two entries.
    fields.Expect(levels.size() > 1 && levels.front() < 1 && std::is_sorted(levels.begin(), levels.end()),
                  "levels", "two or more rising levels, the first below 1");
    fields.Required("lastStretchLevels", lastStretchLevels);
}

void ProductionMachine::Construct(ServingArea& servingArea, IViewController& viewController,
                                  ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager) {
    _servingArea = &servingArea;
    _settingsManager = &settingsManager;
    _money = resourceSoHandler.moneyResourceSo;
    _productionUpgradePanel = viewController.GetView<ProductionUpgradeUI>();
    _unlockPanel = viewController.GetView<UnlockWorldUI>();
    _levelProgress = viewController.GetView<LevelProgress>();
    _offlinePanel = viewController.GetView<OfflinePanel>();
}

void ProductionMachine::Start() {
    _workEffect = &Self().Get<WorkEffect>();
    _levelSystem.emplace(ConstantLevelStrategy(1), productionMachineData->id, true);
    productionMachineData->Level = Level();
    ListenWhileEnabled(_levelSystem->OnLevelChanged, &ProductionMachine::OnLevelUp);
    ListenWhileEnabled(_money->OnValueChanged, &ProductionMachine::ControlRedDot);
    // Climbing from level 1 to the default top of 75 takes 74 levels, and GainLevel adds one
    // experience to the same bar for each.
    _levelProgress->SetTotalProgress(_levelProgress->TotalProgress() + levels.back() - 1);

    // Priced once, even while locked, so that an income offer bought before the unlock is kept.
    if (GetMachineUpgradeData().Cost == 0) InitCost();
    if (productionMachineData->IsUnlocked()) {
        OpenMachine();
        _offlinePanel->AddProductionIncome(GetMachineUpgradeData().Income);
    } else {
        CloseMachine();
    }
    ControlRedDot();
}

void ProductionMachine::OnSelect() {
    _settingsManager->PlayPopupOpen();
    if (productionMachineData->IsUnlocked()) {
        _productionUpgradePanel->Open(*this);
    } else {
        _unlockPanel->Open(*this);
    }
}

// OnDisable also comes here, so the panels are checked before use. Close ignores a panel that is
// showing another machine.
void ProductionMachine::OnDeselect() {
    if (_productionUpgradePanel) _productionUpgradePanel->Close(*this);
    if (_unlockPanel) _unlockPanel->Close(*this);
}

// A machine missing from the list gets the list's size as its index, not -1.
int ProductionMachine::GetProductionIndex() const {
    const auto& machines = _servingArea->AllProductionMachines();
    return static_cast<int>(std::find(machines.begin(), machines.end(), this) - machines.begin());
}

// With the default levels and lastStretchLevels at 30, level 45 has 30 left but is not past 50, so
// the stretch begins at 51. With 10 it begins at 65.
bool ProductionMachine::IsLast() const {
    return _servingArea->AllProductionMachines().back() == this && IsPastNextToLastMilestone() &&
           LevelsLeft() <= lastStretchLevels;
}

void ProductionMachine::Unlock() {
    // Worked out from the index rather than read from Cost, which holds the upgrade price: index 2
    // costs 5 * 50 * 50 = 12500.
    const BigAmount price = Formulas::ProductionUnlockCost(GetProductionIndex());
    if (productionMachineData->IsUnlocked() || !_money->CanAfford(price)) return;
    GameEvents::OnSpendEffect.Raise(ResourceType::Money, _unlockPanel->GetButtonPos());
    _money->Decrease(price);
    // Must come before OnUnlock is raised below, because ProductionFactory's listener reads this
    // flag to hide the marker.
    productionMachineData->SetIsUnlocked(true);
    OpenMachine();
    _unlockPanel->Close(*this);
    OnUnlock.Raise();
    ControlRedDot();
}

void ProductionMachine::OpenMachine() {
    model->SetActive(true);
    _servingArea->AddProductionMachine(*this);
    ActivateSlots();
}

void ProductionMachine::Upgrade(bool isSpend) {
    if (isSpend) {
        GameEvents::OnSpendEffect.Raise(ResourceType::Money, _productionUpgradePanel->GetUpgradeButtonPos());
        // Takes the current price, so it has to run before UpgradeCost replaces it.
        _money->Decrease(GetMachineUpgradeData().Cost);
    }
    // A prize doubles the income before the 8% rise, and rounding makes the order matter: 101
    // becomes 202 and then 219, while the other way round it would be 110 and then 220.
    GainLevel();
    UpgradeCost();
    OnUpgrade.Raise();
    if (questCounter) questCounter->Raise();
    if (lastQuestCounter) lastQuestCounter->Raise();
    ControlRedDot();
}

void ProductionMachine::GainLevel() {
    _levelProgress->AddExperience(1);
    _levelSystem->AddExperience(1);
    if (Level() < levels.back()) return;
    // Not left to the panel: an offer gives a level without it, and the bar's chest closes it.
    productionMachineData->SetIsMax(true);
    ControlRedDot();
    GameEvents::OnLevelUpControl.Raise();
}

// The position in the list, not the level, picks the prize: with {10, 25}, level 10 is position 0
// and gives a slot and double income, while level 25 is position 1 and only doubles the income.
void ProductionMachine::OnLevelUp() {
    const auto reward = std::find(standRewardsByLevel.begin(), standRewardsByLevel.end(), Level());
    if (reward != standRewardsByLevel.end()) {
        GiveStandReward(static_cast<int>(reward - standRewardsByLevel.begin()));
    }
    // Listeners should use the level passed to them, as the asset's own copy is updated only
    // afterwards.
    productionMachineData->OnLevelUp.Raise(Level());
    productionMachineData->Level = Level();
}

// The second machine, index 1, starts at a cost of 3 * 50 = 150 and an income of 8 * 40 = 320.
void ProductionMachine::InitCost() const {
    GetMachineUpgradeData().Cost = Formulas::ProductionInitCost(GetProductionIndex());
    GetMachineUpgradeData().Income = Formulas::ProductionInitIncome(GetProductionIndex());
}

// Each step starts from the last rounded value, so a first cost of 3 goes to 4 (from 3.6) and then
// to 5 (from 4.8).
void ProductionMachine::UpgradeCost() const {
    MachineUpgradeData& data = GetMachineUpgradeData();
    data.Cost = Formulas::ProductionUpgradeCost(data.Cost);
    data.Income = Formulas::ProductionUpgradeIncome(data.Income);
}

void ProductionMachine::IncreaseIncome(BigAmount value, ModifierOperation operation, bool isUpgradePanel) {
    // The level comes first, so a prize it brings is already in the income changed below. Unlike
    // Upgrade, this leaves the upgrade price alone. GiveStandReward passes false because it
    // already runs inside a level gain, and true would start another.
    if (isUpgradePanel) GainLevel();
    BigAmount& income = GetMachineUpgradeData().Income;
    switch (operation) {
        case ModifierOperation::Override:
            income = value;
            break;
        case ModifierOperation::Additive:
            income += value;
            break;
        case ModifierOperation::Multiply:
            income *= value;
            break;
    }
}

// Shortens the work time, so the operations run backwards: from 6 seconds, a value of 2 gives 4
// when additive and 3 when multiplying. Override sets the time itself. A multiplier must not be 0,
// as it divides.
void ProductionMachine::DecreaseSpeed(float value, ModifierOperation operation) {
    float& workTime = GetMachineUpgradeData().WorkTime;
    switch (operation) {
        case ModifierOperation::Override:
            workTime = value;
            break;
        case ModifierOperation::Additive:
            workTime -= value;
            break;
        case ModifierOperation::Multiply:
            workTime /= value;
            break;
    }
}

// A locked machine is measured against its unlock price, an open one against its next upgrade; at
// the top level the dot stays off whatever the money.
void ProductionMachine::ControlRedDot() {
    if (productionMachineData->IsUnlocked()) {
        SendNotification(!productionMachineData->IsMax() && _money->CanAfford(GetMachineUpgradeData().Cost));
    } else {
        SendNotification(_money->CanAfford(Formulas::ProductionUnlockCost(GetProductionIndex())));
    }
}

void ProductionMachine::PlayWorkEffect(Object& target) const {
    _workEffect->PlayEffect(target, kWorkPulseScale);
}

void ProductionMachine::StopWorkEffect() const {
    _workEffect->StopEffect();
}

// Covers only the level and the slot count; the prices and flags go back to their defaults in
// ProductionMachineData::ResetData.
void ProductionMachine::ResetData() {
    OnDeselect();
    _levelSystem->ResetData();
    productionMachineData->Level = Level();
    BrindleSave::Save(1, productionAreaId);
}

void HamburgerProductionMachine::OnLevelUp() {
    ProductionMachine::OnLevelUp();
    Log::Info("Machine Upgraded");
}

}  // namespace brindle
