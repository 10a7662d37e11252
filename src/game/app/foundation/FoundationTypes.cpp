#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/app/installers/GlobalInstaller.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/foundation/save/ObservableData.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void AddFoundationTypes(TypeRegistry& types) {
    // Start-up and saving
    types.Add<BoolObservableData>();
    types.Add<DataManager>();
    types.Add<GlobalInstaller>();
    types.Add<SceneBootstrapper>();
    types.Add<SceneSettingsSO>();

    // Currencies, pools and stats
    types.Add<PoolManager>();
    types.Add<PoolableObj>();
    types.Add<QuestCounterSo>();
    types.Add<ResourceSO>();

    // Views and settings

    // Effects and adverts

    // Camera
    types.Add<CameraShaker>();
}

}  // namespace brindle
