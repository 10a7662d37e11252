/*
 * Runs a town building that is bought with coins and then sells faster automatic work. Start
 * builds the level systems, ties the panel's buttons and timer to this workshop and brings back a
 * building bought earlier. Taps then lead to UnlockAction or BuyAutoLevel, which pay, change the
 * saved state and call Init to redraw. workshopPanelDetail is the shared state: it carries the
 * costs, the cycle time and the finished flag, and both the panel and IsAffordable go by it.
 * Subclasses supply the panel, the bonus text and what a work level gives.
 */
#include "game/settlement/workshops/Workshop.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"

namespace brindle {
namespace {

constexpr float kFirstCycleSeconds = 15;

}  // namespace

void Workshop::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("workshopType", workshopType);
    fields.Required("workshopUpgradeData", workshopUpgradeData);
    fields.Required("workshopPanelDetail", workshopPanelDetail);
    fields.Required("villagerUpgradeSo", villagerUpgradeSo);
    fields.Optional("infoTitle", infoTitle);
    fields.Required("door", door);
    fields.Required("model", model);
    fields.Optional("effect", effect);
    fields.Required("effectPoint", effectPoint);
    fields.Optional("animator", animator);
    fields.Required("meshRenderers", meshRenderers);
    fields.Required("materials", materials);
    fields.Required("clip", clip);
    fields.Required("workUpgradeCanvasGroup", workUpgradeCanvasGroup);
    fields.Required("workLevelImage", workLevelImage);
    fields.Required("openPanel", openPanel);
    fields.Required("redDot", redDot);
    fields.Expect(materials.size() == 2, "materials", "the locked look and the bought one");
    // Needs id to be filled first. An id of "gym1" gives the save key "gym1isUnlock", and TimeKey
    // gives "gym1time", so a changed id no longer finds the old progress, and two workshops must
    // not share one.
    workshopPanelDetail.Id = id + "isUnlock";
}

void Workshop::Construct(VillagerArea& villagerArea, ResourceSoHandler& resourceSoHandler,
                         PoolManager& poolManager, WorkshopUpgradeDatabase& workshopUpgradeDatabase,
                         ViewController& viewController, SettingsManager& settingsManager,
                         SceneBootstrapper& bootstrapper) {
    _villagerArea = &villagerArea;
    _coinResource = resourceSoHandler.coinResourceSo;
    _poolManager = &poolManager;
    // Points into the database, which must therefore outlive the workshop.
    _tuning = &workshopUpgradeDatabase.levelUpgrade.at(bootstrapper.Settings().Level());
    _viewController = &viewController;
    _workshopPanel = FindWorkshopPanel(viewController);
    _settingsManager = &settingsManager;
}

void Workshop::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &Workshop::DeActiveTouch);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &Workshop::ActiveTouch);
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &Workshop::ResetData);
}

void Workshop::Start() {
    if (animator) animator->SetEnabled(false);
    // Comes first, since BindPanel lets events reach the level systems and Init reads them; until
    // then both optionals are empty.
    CreateLevel();
    BindPanel();
    Init();
    _coinResource->OnValueChanged.Add(this, &Workshop::RedDotControl);
    StartRoutine(Tick());
    if (GetIsUnlock()) {
        // Also runs for a building bought in an earlier session, so the base Unlock raises
        // OnUnlockWorkshop at each such start and not only at the purchase.
        Unlock();
    } else {
        SetLook(materials.front());
    }
}

void Workshop::OnDestroy() {
    if (!_workshopPanel) return;
    // The panel outlives the town, and must not go on working for the next one's workshop.
    _workshopPanel->Handler().workshopTimerAuto->WorkTimer().StopTimer();
    _workshopPanel->Hide();
}

void Workshop::CreateLevel() {
    const WorkshopUpgrade curve = _tuning->GetWorkshopUpgrade(workshopType);
    _autoLevelSystem.emplace(ConstantLevelStrategyIsMax(1, _tuning->autoUpgrade.maxLevel), id + "auto", true);
    _workLevelSystem.emplace(FormulaLevelStrategy(curve.baseValue, curve.factor, 0, curve.maxLevel),
                             id + "work", true);
    // OnWorkLevelUp is virtual, so this pointer reaches the subclass's version and its bonus.
    _workLevelSystem->OnLevelChanged.Add(this, &Workshop::OnWorkLevelUp);

    WorkshopPanelDetail& detail = workshopPanelDetail;
    // The cycle is held between 1 and 15 seconds: a stored 20 loads as 15, a stored 0 as 1, and
    // with nothing stored it is 15.
    detail.time = std::clamp(BrindleSave::Load(TimeKey(), kFirstCycleSeconds), 1.0F, kFirstCycleSeconds);
    detail.workLevelSystem = &*_workLevelSystem;
    detail.autoLevelSystem = &*_autoLevelSystem;
    detail.workshopAutoUpgrade = &_tuning->autoUpgrade;
    detail.openCost = _tuning->baseOpenCost;
}

void Workshop::BindPanel() {
    const WorkShopPanelHandler& panel = _workshopPanel->Handler();
    panel.workshopTimerAuto->WorkTimer().OnTimerFinished.Add(this, &Workshop::AddExperienceByAuto);
    panel.upgradeButton->OnClick.Add(this, &Workshop::BuyAutoLevel);
    panel.openCostButton->OnClick.Add(this, &Workshop::UnlockAction);
    panel.close->OnClick.Add(this, &Workshop::OnDeselect);
    panel.closeBg->OnClick.Add(this, &Workshop::OnDeselect);
    openPanel->OnClick.Add(this, &Workshop::OnSelect);
}

void Workshop::OnSelect() {
    if (!_activeTouch) return;
    _settingsManager->PlayPopupOpen();
    _viewController->HidePopups();
    // Follows HidePopups because a workshop panel that closes brings its sign back, which could
    // undo this.
    BrindleExtensions::Deactivate(*workUpgradeCanvasGroup);
    GameEvents::OnOpenWorkshopPanel.Raise(model->Position());
    Init();
    _workshopPanel->UpgradeCanvas(*workUpgradeCanvasGroup);
    _workshopPanel->Show();
}

void Workshop::Init() {
    const std::string bonus = GetUpgradeValue();
    WorkshopPanelDetail& detail = workshopPanelDetail;
    // RedDotControl below goes by this stored flag, so it must be set first.
    detail.isFinished = IsFinished();
    // A kind without a bonus shows no line for it.
    detail.infoTitle = bonus.empty() ? WorkshopPanelInfoTitle{} : WorkshopPanelInfoTitle{infoTitle, bonus};
    // At the end there is no next value to show, so "Max" replaces the text.
    if ((detail.isFinished || IsBonusDone()) && !bonus.empty()) detail.infoTitle.InfoValues = "Max";
    _workshopPanel->Handler().Display(detail);
    // A bonus can run out below the top work level; the image is then full whatever the ratio.
    workLevelImage->SetFillAmount(detail.isFinished ? 1 : _workLevelSystem->GetLevelRatio());
    RedDotControl();
}

bool Workshop::IsAffordable() const {
    const WorkshopPanelDetail& detail = workshopPanelDetail;
    if (!GetIsUnlock()) return _coinResource->CanAfford(detail.openCost);
    return !detail.IsSoldOut() && _coinResource->CanAfford(detail.Cost());
}

void Workshop::RedDotControl() const {
    const bool isAffordable = IsAffordable();
    const WorkShopPanelHandler& panel = _workshopPanel->Handler();
    panel.upgradeButton->SetInteractable(isAffordable);
    panel.openCostButton->SetInteractable(isAffordable);
    redDot->SetActive(isAffordable);
}

void Workshop::UnlockAction() {
    // The unlock flag also keeps a second tap from paying twice.
    if (GetIsUnlock() || !IsAffordable()) return;
    Pay(workshopPanelDetail.openCost, *_workshopPanel->Handler().openCostButton, HapticPreset::MediumImpact);
    // Must precede Init, which would otherwise still judge affordability by the opening cost.
    workshopPanelDetail.SetIsUnlock(true);
    // The purchase itself gives one bonus of the kind, without waiting for a work level to be
    // earned.
    OnWorkLevelUp();
    Init();
    Unlock();
}

void Workshop::Unlock() {
    SetLook(materials.back());
    AutoWork();
    GameEvents::OnUnlockWorkshop.Raise(*this);
}

void Workshop::SetLook(Model* look) const {
    for (const Ref<ModelRenderer>& renderer : meshRenderers) renderer->SetModel(look);
}

void Workshop::BuyAutoLevel() {
    if (!GetIsUnlock() || !IsAffordable()) return;
    // Paid before the level goes up, because Cost reads the current auto level.
    Pay(workshopPanelDetail.Cost(), *_workshopPanel->Handler().upgradeButton, HapticPreset::LightImpact);
    _autoLevelSystem->AddExperience(1);
    workshopPanelDetail.time = workshopPanelDetail.UpgradedTime();
    // The time is saved under its own key, apart from the auto level, so the two must change
    // together: the first purchase turns 15 into 14.
    BrindleSave::Save(workshopPanelDetail.time, TimeKey());
    Init();
}

void Workshop::Pay(BigAmount coins, const Button& button, HapticPreset haptic) const {
    _coinResource->Decrease(coins);
    _settingsManager->PlaySound(clip, 1);
    _settingsManager->Vibrate(haptic);
    GameEvents::OnSpendEffect.Raise(ResourceType::Coin, button.GetRect().ScreenBox().Center());
}

void Workshop::ResetData() {
    _workLevelSystem->ResetData();
    _autoLevelSystem->ResetData();
    BrindleSave::Clear(TimeKey(), kFirstCycleSeconds);
}

}  // namespace brindle
