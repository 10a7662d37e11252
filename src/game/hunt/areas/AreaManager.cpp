/*
 * Keeps two areas standing on the road and passes control from one to the next. Two counters steer
 * it: one for areas finished, one for the newest area spawned, which runs at most one ahead. The
 * next area is spawned at a stop in the last stage, so it is already there when the active area
 * finishes.
 */
#include "game/hunt/areas/AreaManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/hunt/run/SavedIndex.hpp"

namespace brindle {
namespace {

constexpr std::string_view kAreaIndexKey = "zm_current_area_index";

}  // namespace

void AreaManager::Describe(Fields& fields) {
    fields.Required("spawnableAreas", spawnableAreas);
    fields.Expect(!spawnableAreas.empty(), "spawnableAreas", "at least one area");
    fields.Required("parent", parent);
}

void AreaManager::Start() {
    _currentAreaIndex = _spawnableAreaIndex = LoadSavedIndex(kAreaIndexKey, kMostAreas);
    SpawnPreviousArea();
    SpawnArea();
    _currentActiveArea = _spawnedAreas.back();
    _currentActiveArea->Subscribe();
    GameEvents::OnVehicleStop.Add(this, &AreaManager::TrySpawnNext);
}

const TemplateOf<Area>& AreaManager::GetSpawnableAreaByIndex() const {
    return spawnableAreas[_spawnableAreaIndex % spawnableAreas.size()];
}

// The index sets the position alone; the template follows _spawnableAreaIndex. At the very start
// the scenery has index -1 and stands one width before zero.
Area& AreaManager::Place(int index) {
    Area& area = GetSpawnableAreaByIndex().Instantiate(parent.Get());
    area.Self().SetLocalPosition(kRight * (area.GetAreaWidth() * static_cast<float>(index)));
    _spawnedAreas.emplace_back(&area);
    return area;
}

void AreaManager::SpawnArea() {
    Place(_spawnableAreaIndex).Initialize(*_zmManager, *this, _spawnableAreaIndex + 1);
}

void AreaManager::TrySpawnNext() {
    // Equal counters mean the next area is not spawned yet, so later stops in the last stage add
    // no second one.
    if (_spawnableAreaIndex == _currentAreaIndex && _currentActiveArea->IsInLastStage()) SpawnNext();
}

void AreaManager::SpawnNext() {
    // The front is the area behind the active one, which itself must stay.
    _spawnedAreas.front()->Self().Destroy();
    _spawnedAreas.erase(_spawnedAreas.begin());
    ++_spawnableAreaIndex;
    SpawnArea();
}

void AreaManager::FinishArea() {
    _zmManager->FinishArea_OnSuccess();
    BrindleSave::Save(++_currentAreaIndex, kAreaIndexKey);
    _currentActiveArea->Unsubscribe();
    // The back is the next area because TrySpawnNext put it there at an earlier stop.
    _currentActiveArea = _spawnedAreas.back();
    _currentActiveArea->Subscribe();
}

}  // namespace brindle
