#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"

namespace brindle {

void AddRewardsTypes(TypeRegistry& types) {
    // Inventory

    // Chests and cards

    // Progress and time away
    types.Add<LevelProgress>();
    types.Add<OfflinePanel>();

    // Boost, store, daily rewards and the wheel
}

}  // namespace brindle
