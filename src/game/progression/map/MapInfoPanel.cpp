/*
 * Draws the map from a single number, the current level. Start keeps the sprites that points and
 * tiles have before any travel, and Refresh then sets each image anew whenever gameplay loads, so
 * it also comes out right after a jump back to an earlier town. Separately, SetLevelName, offered
 * through Expose, moves one shared label to the chosen town.
 */
#include "game/progression/map/MapInfoPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr Vec2 kAboveTown{0, 160};

void PinAbove(Rect& pin, Object& town) {
    pin.Self().SetParent(&town, Keep::LocalPose);
    // The offset is measured under the new parent, so it is set after the parenting.
    pin.SetAnchoredPosition(kAboveTown);
}

}  // namespace

void MapInfoPanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("mapItems", mapItems);
    fields.Required("passSprites", passSprites);
    fields.Required("currentSprites", currentSprites);
    fields.Required("points", points);
    fields.Required("tiles", tiles);
    fields.Required("passTilesSprites", passTilesSprites);
    fields.Required("currentPoint", currentPoint);
    fields.Required("marker", marker);
    fields.Required("levelName", levelName);
    fields.Required("levelText", levelText);
    fields.Required("sceneSettingsSo", sceneSettingsSo);
    // Refresh uses one index for all three lists, so a shorter sprite list would be read past its
    // end.
    fields.Expect(passSprites.size() == mapItems.size(), "passSprites", "one for each map item");
    fields.Expect(currentSprites.size() == mapItems.size(), "currentSprites", "one for each map item");
    fields.Expect(passTilesSprites.size() == tiles.size(), "passTilesSprites", "one for each tile");
    // A town beyond the map would leave its player without a marker.
    const int towns = sceneSettingsSo ? sceneSettingsSo->LevelCount() : 0;
    fields.Expect(std::ssize(mapItems) >= towns, "mapItems", "one for each town");
    fields.Expect(std::ssize(points) >= towns, "points", "one for each town");
    // Five towns have four roads between them.
    fields.Expect(std::ssize(tiles) >= towns - 1, "tiles", "one for each road between towns");
}

void MapInfoPanel::Expose(Operations& operations) {
    GroupView::Expose(operations);
    operations.Add("SetLevelName", this, &MapInfoPanel::SetLevelName);
}

void MapInfoPanel::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnGameplayLoaded, &MapInfoPanel::Refresh);
}

void MapInfoPanel::Start() {
    // Both lists must be filled before the first Refresh, which overwrites these sprites and reads
    // the lists by index.
    for (const Ref<Image>& point : points) _untravelledPoints.push_back(point->GetSprite());
    for (const Ref<Image>& tile : tiles) _untravelledTiles.push_back(tile->GetSprite());
    levelName->SetActive(false);
    Refresh();
}

void MapInfoPanel::Hide() {
    // Keeps the label from still naming a town when the map is opened again.
    levelName->SetActive(false);
    GroupView::Hide();
}

void MapInfoPanel::Refresh() {
    // At level 2, items 0 and 1 show their passed sprites, item 2 its current one, and later items
    // are hidden. Points 0 to 2 get the travelled sprite, and the marker moves to point 2.
    const int level = sceneSettingsSo->Level();
    for (int town = 0; town < std::ssize(mapItems); ++town) {
        mapItems[town]->SetActive(town <= level);
        mapItems[town]->SetSprite(town < level ? passSprites[town] : currentSprites[town]);
    }
    for (int town = 0; town < std::ssize(points); ++town) {
        points[town]->SetSprite(town <= level ? currentPoint : _untravelledPoints[town]);
        if (town == level) PinAbove(*marker, points[town]->Self());
    }
    // Road 0 joins towns 0 and 1, so a road counts as travelled once the level is above its index:
    // at level 2, roads 0 and 1.
    for (int road = 0; road < std::ssize(tiles); ++road) {
        tiles[road]->SetSprite(road < level ? passTilesSprites[road] : _untravelledTiles[road]);
    }
}

void MapInfoPanel::SetLevelName(const Ref<Object>& button) {
    PinAbove(*levelName, *button);
    levelText->SetText(sceneSettingsSo->LevelName(button->SiblingIndex()));
    levelName->SetActive(true);
}

}  // namespace brindle
