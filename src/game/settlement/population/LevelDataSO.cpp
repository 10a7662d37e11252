/*
 * Looks up a town's entry by its distance from the current one, wrapping round at the end.
 */
#include "game/settlement/population/LevelDataSO.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {

void LevelData::Describe(Fields& fields) {
    fields.Required("villager", villager);
    fields.Required("sceneIcon", sceneIcon);
}

void LevelDataSO::Describe(Fields& fields) {
    fields.Required("sceneSettings", sceneSettings);
    fields.Required("data", data);
    // Ahead indexes up to LevelCount() - 1, so a shorter list would be overrun; spare entries do
    // no harm.
    fields.Expect(!sceneSettings || std::ssize(data) >= sceneSettings->LevelCount(), "data",
                  "an entry for each town");
}

const LevelData& LevelDataSO::Ahead(int towns) const {
    // With 3 towns and the current level at 2, one ahead is (2 + 1) % 3 = 0, the first town.
    return data[(sceneSettings->Level() + towns) % sceneSettings->LevelCount()];
}

}  // namespace brindle
