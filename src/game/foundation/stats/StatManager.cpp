#include "game/foundation/stats/StatManager.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/scene/Scenes.hpp"

namespace brindle {

void StatManager::Describe(Fields& fields) {
    fields.Required("statControllers", statControllers);
}

std::vector<Ref<StatController>> StatManager::GetAllStatControllers() {
    // Someone may ask before the manager has been created.
    const StatManager* manager = Instance ? Instance.Get() : Scenes::FindFirst<StatManager>();
    return manager ? manager->statControllers : std::vector<Ref<StatController>>();
}

}  // namespace brindle
