#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/currencies/ResourceManager.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

class ChestData;
class ResourceSO;
class SceneSettingsSO;

/// The town's progress bar. Every machine level and every upgrade offer is a point; prize points along it
/// pay a gem each, and the full bar pays the town's chest.
class LevelProgress final : public View, public ILevelProgressBar {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    // The resource bar switches it, through `Active` and `DeActive`.
    void Show() override {}
    void Hide() override {}
    void HideInitial() override {}
    void Active() override;
    void DeActive() override;

    /// The points of a full bar. Whatever gives points adds its share when the town loads.
    int TotalProgress() const { return _totalProgress; }
    void SetTotalProgress(int points) { _totalProgress = points; }

    /// Pays a prize only when the value lands exactly on it.
    void AddExperience(int points);
    /// Opens the current town's chest.
    void GivePrizeFinal() const;

private:
    struct Prize {
        int threshold;
        Ref<Image> icon;
    };

    void OnGameplayLoaded() { _building = StartRoutine(Build()); }
    Routine Build();
    void AddPrize(int threshold, Sprite sprite, float scale);
    void SetProgress(float value);
    void ShowFill() const;
    void GivePrizeSection(const Prize& prize) const;
    void ResetData();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> slider;
    TemplateOf<Image> levelProgressPrizeChild;
    Ref<Object> levelProgressPrizeParent;
    SceneSettingsSO* sceneSettingsSo = nullptr;
    Sprite prizeSprite;
    Sprite tick;
    ResourceSO* gem = nullptr;
    /// One for each town.
    std::vector<ChestData*> chests;
    /// Prizes on the first town's bar, its chest among them; each town after it has one more.
    int firstTownPrizes = 0;

    Inventory* _inventory = nullptr;
    /// From the lowest threshold to the full bar.
    std::vector<Prize> _levelProgressPrizes;
    RoutineHandle _building;
    float _progressValue = 0;
    int _totalProgress = 0;
};

}  // namespace brindle
