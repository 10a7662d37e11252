/*
 * Controls the move to the next town. Init runs when gameplay has loaded and stores the level and
 * serving area that the later checks rely on. After that, upgrades refresh the cost, the button's
 * sprite and its state, while a change of money refreshes only the state. NextLevel and
 * SpecificLevel test no conditions themselves: the player is held back by the button alone, which
 * is how the cheats get through.
 */
#include "game/progression/map/MapPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/progression/map/MapInfoPanel.hpp"
#include "game/settlement/population/LevelDataSO.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"

namespace brindle {

void MapPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("mapInfoPanel", mapInfoPanel);
    fields.Required("levelData", levelData);
    fields.Required("villagerUpgrade", villagerUpgrade);
    fields.Required("money", money);
    fields.Required("nextLevelButton", nextLevelButton);
    fields.Required("nextMapCostText", nextMapCostText);
    fields.Required("sceneBootstrapper", sceneBootstrapper);
    fields.Required("currentIcon", currentIcon);
    fields.Required("nextIcon", nextIcon);
    fields.Required("redDot", redDot);
    fields.Required("buttonSpriteSwap", buttonSpriteSwap);
    fields.Required("note", note);
    fields.Required("lastTownNote", lastTownNote);
}

void MapPanel::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnGameplayLoaded, &MapPanel::Init);
    ListenWhileEnabled(GameEvents::OnLevelUpControl, &MapPanel::LevelUpControl);
    ListenWhileEnabled(money->OnValueChanged, &MapPanel::ControlCanAfford);
}

void MapPanel::Start() {
    nextLevelButton->OnClick.Add(this, &MapPanel::NextLevel);
}

void MapPanel::Hide() {
    PanelView::Hide();
    // The map view is closed along with this panel, which also hides its town label.
    mapInfoPanel->Hide();
}

void MapPanel::NextLevel() {
    sceneBootstrapper->NewLevel();
    Hide();
}

void MapPanel::SpecificLevel(int index) {
    sceneBootstrapper->SpecificLevelLoad(index);
    Hide();
}

void MapPanel::Init() {
    const SceneSettingsSO& settings = sceneBootstrapper->Settings();
    _level = settings.Level();
    // Looked up again at each load, because the area belongs to the scene of the town just loaded.
    _servingArea = settings.LevelScene().LoadedScene()->Root().FindInChildren<ServingArea>();
    currentIcon->SetSprite(levelData->GetCurrentSprite());
    nextIcon->SetSprite(levelData->GetAfterSprite());
    // The usual text is saved before it can be overwritten, so it can come back when play returns
    // from the last town to an earlier one.
    if (_note.empty()) _note = note->GetText();
    // Levels count from 0, so with 8 towns the last one is level 7.
    note->SetText(_level == settings.LevelCount() - 1 ? lastTownNote : _note);
    LevelUpControl();
}

void MapPanel::LevelUpControl() {
    nextMapCostText->SetText(FormatNumber::Format(villagerUpgrade->GetNextMapCost(_level)));
    buttonSpriteSwap->ChangeSprite(IsAllMax());
    // Also here, so that the last upgrade opens the way without waiting for the next sale.
    ControlCanAfford();
}

void MapPanel::ControlCanAfford() const {
    // Both are needed: money does not open the way while an upgrade is left, nor do full upgrades
    // without the price.
    const bool canMove = IsAllMax() && money->CanAfford(villagerUpgrade->GetNextMapCost(_level));
    nextLevelButton->SetInteractable(canMove);
    redDot->SetActive(canMove);
}

bool MapPanel::IsAllMax() const {
    // A missing serving area counts as unfinished, which keeps the button closed.
    return _servingArea && _servingArea->HasAllIsMax();
}

}  // namespace brindle
