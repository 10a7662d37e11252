/*
 * Fills a workshop's panel from a WorkshopPanelDetail and passes timer calls on to its rings.
 * Display picks the page for sale or the bought page, and the bought page is then filled with
 * progress, prices, times and slots. SetPictures has to come before Display, since the slot locks
 * show the name it stores. The widgets keep no link to the detail, so a changed workshop needs
 * another Display.
 */
#include "game/settlement/workshops/WorkShopPanelHandler.hpp"

#include <fmt/core.h>

#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/LevelText.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kBarPulseScale = 1.05F;
constexpr float kBarPulseSeconds = 0.5F;

std::string SecondsText(float seconds) {
    // Rounds to one decimal: 2.34 becomes 23.4, then 23, then 2.3.
    return fmt::format("{}", std::round(seconds * 10) / 10);
}

}  // namespace

void WorkShopPanelHandler::Describe(Fields& fields) {
    fields.Required("close", close);
    fields.Required("closeBg", closeBg);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("openCostButton", openCostButton);
    fields.Required("workshopTimerAuto", workshopTimerAuto);
    fields.Required("unlockPanel", unlockPanel);
    fields.Required("lockPanel", lockPanel);
    fields.Required("workShopName", workShopName);
    fields.Required("description", description);
    fields.Required("icon", icon);
    fields.Required("lockIcon", lockIcon);
    fields.Required("openCostText", openCostText);
    fields.Required("sliderParent", sliderParent);
    fields.Required("levelSlider", levelSlider);
    fields.Required("levelUpImage", levelUpImage);
    fields.Required("currentExperienceText", currentExperienceText);
    fields.Required("autoNameText", autoNameText);
    fields.Required("autoLevelText", autoLevelText);
    fields.Required("workTimeText", workTimeText);
    fields.Required("workUpgradedTimeText", workUpgradedTimeText);
    fields.Required("upgradeCostText", upgradeCostText);
    fields.Optional("upgradeCostIcon", upgradeCostIcon);
    fields.Optional("infoRow", infoRow);
    fields.Required("infoValues", infoValues);
    fields.Required("slots", slots);
    fields.Required("lockSlots", lockSlots);
    fields.Required("workshopTimerVillagers", workshopTimerVillagers);
    fields.Required("requirementLevelTexts", requirementLevelTexts);
    fields.Required("workLabel", workLabel);
    // UpdateValue writes the title to the first and the value to the last, so with one text the
    // value would overwrite the title.
    fields.Expect(infoValues.size() == 2, "infoValues", "a title and a value");
}

void WorkShopPanelHandler::OnEnable() {
    // Empties the rings when the data is reset, as the work they were counting no longer applies.
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &WorkShopPanelHandler::Reset);
}

void WorkShopPanelHandler::SetPictures(Sprite workshopIcon, Sprite levelUpIcon, std::string_view autoName) {
    // Copied, because SetLockSlots needs it long after the caller's text may be gone.
    _autoName = autoName;
    icon->SetSprite(workshopIcon);
    lockIcon->SetSprite(workshopIcon);
    levelUpImage->SetSprite(levelUpIcon);
    autoNameText->SetText(autoName);
}

void WorkShopPanelHandler::Display(const WorkshopPanelDetail& detail) const {
    workShopName->SetText(detail.workshopName);
    description->SetText(detail.description);
    const bool isBought = detail.IsUnlock();
    unlockPanel->SetActive(isBought);
    lockPanel->SetActive(!isBought);
    // The level systems are read for a bought workshop alone, and must be set by then.
    if (isBought) {
        UpdateValue(detail);
    } else {
        openCostText->SetText(fmt::format("{}", detail.openCost));
    }
}

void WorkShopPanelHandler::UpdateValue(const WorkshopPanelDetail& detail) const {
    const LevelSystem& work = *detail.workLevelSystem;
    // What the present level asks for. With 30 gained of 50 the text ends in "30 / 50", and a
    // finished workshop shows "50 / 50".
    const int needed = work.GetRequiredExperience(work.Level());
    // A finished workshop's bar reads full, as it is drawn, whatever was left over in it.
    levelSlider->SetFillAmount(detail.isFinished ? 1 : work.GetLevelRatio());
    currentExperienceText->SetText(
        fmt::format("{} {} / {}", workLabel, detail.isFinished ? needed : work.Experience(), needed));
    autoLevelText->SetText(LevelText(detail.autoLevelSystem->Level()));
    // Once sold out there is no next level, so neither Cost nor UpgradedTime is asked, and both
    // time texts show the present time.
    upgradeCostText->SetText(detail.IsSoldOut() ? "MAX" : std::to_string(detail.Cost()));
    if (upgradeCostIcon) upgradeCostIcon->SetActive(!detail.IsSoldOut());
    workTimeText->SetText(SecondsText(detail.time));
    workUpgradedTimeText->SetText(SecondsText(detail.IsSoldOut() ? detail.time : detail.UpgradedTime()));
    infoValues.front()->SetText(detail.infoTitle.Title);
    infoValues.back()->SetText(detail.infoTitle.InfoValues);
    // Either text alone keeps the row visible.
    if (infoRow) infoRow->SetActive(!detail.infoTitle.Title.empty() || !detail.infoTitle.InfoValues.empty());
    SetLockSlots(detail);
}

void WorkShopPanelHandler::SetLockSlots(const WorkshopPanelDetail& detail) const {
    const int openSlots = detail.WorkCapacity();
    for (int slot = 0; slot < std::ssize(lockSlots); ++slot) {
        // With a capacity of 2 and 4 slots, slots 0 and 1 are open and 2 and 3 locked. Both lists
        // share this index, so slots needs at least as many entries as lockSlots.
        const bool locked = slot >= openSlots;
        lockSlots[slot]->SetActive(locked);
        // A workshop that sells no more auto levels will never open its locked slots: leave them out rather
        // than promise a level that cannot be bought.
        slots[slot]->SetActive(!(locked && detail.IsSoldOut()));
    }
    const std::vector<int>& levels = detail.workshopAutoUpgrade->slotPrizes;
    // Stops at the shorter list, so surplus levels or texts are left alone. Entry 0 of the levels
    // belongs to text 0.
    for (std::size_t slot = 0; slot < std::min(levels.size(), requirementLevelTexts.size()); ++slot) {
        requirementLevelTexts[slot]->SetText(fmt::format("{}\n{}", _autoName, LevelText(levels[slot])));
    }
}

void WorkShopPanelHandler::StartTimer(float time) const {
    for (const Ref<WorkshopTimerVillager>& ring : workshopTimerVillagers) {
        // Returns after the first free ring, so one call starts one ring. If all are busy, nothing
        // is shown and the work goes on without a ring.
        if (ring->IsAvailable()) return ring->Play(time);
    }
}

void WorkShopPanelHandler::PanelActive(bool active) const {
    workshopTimerAuto->isPanelOpen = active;
    // Busy and free rings alike are told, so one that starts later already knows whether the panel
    // is open.
    for (const Ref<WorkshopTimerVillager>& ring : workshopTimerVillagers) ring->isPanelOpen = active;
}

void WorkShopPanelHandler::ExperienceTextAnim() {
    // A pulse under way is left to finish. Starting another in the middle would begin from a bar
    // that is already enlarged.
    if (_scaleTween.IsAlive()) return;
    // The two cycles are one out to 1.05 and one back, which leaves the bar at its old size.
    _scaleTween = Tween::Scale(*sliderParent, kBarPulseScale, kBarPulseSeconds).Cycles(2).Yoyo();
}

void WorkShopPanelHandler::Reset() const {
    // Covers every ring, since which of them are running is not tracked here.
    for (const Ref<WorkshopTimerVillager>& ring : workshopTimerVillagers) ring->DisableQuestTime();
}

}  // namespace brindle
