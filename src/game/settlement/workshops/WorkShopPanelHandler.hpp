#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/settlement/workshops/WorkshopPanelDetail.hpp"
#include "game/settlement/workshops/WorkshopTimers.hpp"

namespace brindle {

/// The widgets of a workshop's panel: one page while the workshop is for sale, and one once it is bought.
class WorkShopPanelHandler final : public Component {
public:
    Ref<Button> close;
    Ref<Button> closeBg;
    Ref<Button> upgradeButton;
    Ref<Button> openCostButton;
    Ref<WorkshopTimerAuto> workshopTimerAuto;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SetPictures(Sprite workshopIcon, Sprite levelUpIcon, std::string_view autoName);
    void Display(const WorkshopPanelDetail& detail) const;

    /// Gives the first free ring to a villager who works for that long.
    void StartTimer(float time) const;
    void PanelActive(bool active) const;
    void ExperienceTextAnim();

private:
    void UpdateValue(const WorkshopPanelDetail& detail) const;
    void SetLockSlots(const WorkshopPanelDetail& detail) const;
    void Reset() const;

    Ref<Object> unlockPanel;
    Ref<Object> lockPanel;
    Ref<Text> workShopName;
    Ref<Text> description;
    Ref<Image> icon;
    Ref<Image> lockIcon;
    Ref<Text> openCostText;
    Ref<Object> sliderParent;
    Ref<Image> levelSlider;
    Ref<Image> levelUpImage;
    Ref<Text> currentExperienceText;
    Ref<Text> autoNameText;
    Ref<Text> autoLevelText;
    Ref<Text> workTimeText;
    Ref<Text> workUpgradedTimeText;
    Ref<Text> upgradeCostText;
    /// Hidden when there is nothing left to buy.
    Ref<Object> upgradeCostIcon;
    /// The bonus line's title and value, and the row that holds them, hidden when both are empty.
    std::vector<Ref<Text>> infoValues;
    Ref<Object> infoRow;
    // One of each for every worker slot.
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> lockSlots;
    std::vector<Ref<WorkshopTimerVillager>> workshopTimerVillagers;
    std::vector<Ref<Text>> requirementLevelTexts;

    /// Says what the work bar counts, before its figures.
    std::string workLabel;

    /// The automatic work's name, which each lock names with the level that opens its slot.
    std::string _autoName;
    Tween _scaleTween;
};

}  // namespace brindle
