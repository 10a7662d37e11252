#pragma once

#include "engine/ui/Text.hpp"
#include "game/foundation/controls/ButtonLooks.hpp"
#include "game/foundation/views/UIPanelManager.hpp"

namespace brindle {

class LevelDataSO;
class MapInfoPanel;
class ResourceSO;
class SceneBootstrapper;
class ServingArea;
class VillagerUpgradeSo;

/// The way to the next town, open once every machine is at its top level and the player holds the price.
/// The price is not taken: the move resets the money anyway.
class MapPanel final : public PanelView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Hide() override;

    void NextLevel();
    void SpecificLevel(int index);

    /// The current town's; null between towns.
    ServingArea* GetServingAreaHack() const { return _servingArea.Get(); }

private:
    void Init();
    void LevelUpControl();
    void ControlCanAfford() const;
    bool IsAllMax() const;

    Ref<MapInfoPanel> mapInfoPanel;
    LevelDataSO* levelData = nullptr;
    VillagerUpgradeSo* villagerUpgrade = nullptr;
    ResourceSO* money = nullptr;
    Ref<Button> nextLevelButton;
    Ref<Text> nextMapCostText;
    Ref<SceneBootstrapper> sceneBootstrapper;
    Ref<Image> currentIcon;
    Ref<Image> nextIcon;
    Ref<Object> redDot;
    Ref<ButtonSpriteSwapInstant> buttonSpriteSwap;
    /// What the panel says of the journey, and what it says instead in the last town, whose road leads back
    /// to the first for a new round.
    Ref<Text> note;
    std::string lastTownNote;

    Ref<ServingArea> _servingArea;
    int _level = 0;
    std::string _note;
};

}  // namespace brindle
