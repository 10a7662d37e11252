#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class SceneSettingsSO;

/// The road through all the towns: those passed, the current one under its marker, and the rest unknown.
class MapInfoPanel final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;
    void Start() override;
    void Hide() override;

    /// Names the town whose button this is; the buttons are siblings in the towns' order.
    void SetLevelName(const Ref<Object>& button);

private:
    void Refresh();

    // One for each town.
    std::vector<Ref<Image>> mapItems;
    std::vector<Sprite> passSprites;
    std::vector<Sprite> currentSprites;
    std::vector<Ref<Image>> points;
    // One for each stretch of road between two towns.
    std::vector<Ref<Image>> tiles;
    std::vector<Sprite> passTilesSprites;

    Sprite currentPoint;
    Ref<Rect> marker;
    Ref<Rect> levelName;
    Ref<Text> levelText;
    SceneSettingsSO* sceneSettingsSo = nullptr;

    // What the road looked like before any of it was travelled, for the way round from the last town.
    std::vector<Sprite> _untravelledPoints;
    std::vector<Sprite> _untravelledTiles;
};

}  // namespace brindle
