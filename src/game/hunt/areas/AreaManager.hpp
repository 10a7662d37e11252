#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "game/hunt/areas/Area.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"

namespace brindle {

/// Builds the endless road from a cycle of area templates: the area that is being driven, and the one behind
/// or ahead of it.
class AreaManager final : public Component {
public:
    /// A saved count is held below this, which keeps every zombie's level within an `int`.
    static constexpr int kMostAreas = 100'000;

    void Describe(Fields& fields) override;
    void Construct(ZombieHuntManager& manager) { _zmManager = &manager; }
    void Start() override;

    Area& CurrentActiveArea() const { return *_currentActiveArea; }
    /// How many areas have been finished.
    int CurrentAreaIndex() const { return _currentAreaIndex; }
    void FinishArea();

private:
    const TemplateOf<Area>& GetSpawnableAreaByIndex() const;
    Area& Place(int index);
    void SpawnPreviousArea() { Place(_spawnableAreaIndex - 1).BecomeScenery(); }
    void SpawnArea();
    void TrySpawnNext();
    void SpawnNext();

    std::vector<TemplateOf<Area>> spawnableAreas;
    Ref<Object> parent;

    ZombieHuntManager* _zmManager = nullptr;
    int _currentAreaIndex = 0;
    int _spawnableAreaIndex = 0;
    Ref<Area> _currentActiveArea;
    /// Oldest first.
    std::vector<Ref<Area>> _spawnedAreas;
};

}  // namespace brindle
