/*
 * Keeps one grid with its pathfinder, built by the first call that needs it after Invalidate()
 * dropped the last, so many changes in a row cost one build. The revision and the crowd lie beside
 * that map and outlast it. Advance() takes the agents through a frame in separate passes.
 */
#include "engine/navigation/Navigation.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/navigation/Crowd.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/navigation/NavArea.hpp"

namespace brindle {
namespace {

// Less than lies between two floors, and more than a designer lifts a marker off the ground.
constexpr float kFloorTolerance = 0.9F;

NavGrid BuildNavGrid() {
    std::vector<NavSurface> surfaces;
    std::vector<NavBlock> blocks;
    NavArea::live.ForEach([&](const NavArea& area) { surfaces.push_back(area.Surface()); });
    NavObstacle::live.ForEach([&](const NavObstacle& obstacle) {
        if (obstacle.IsAmongAreas()) blocks.push_back(obstacle.Block());
    });
    return {std::move(surfaces), blocks};
}

// The pathfinder refers to the grid, so the grid must be declared, and thereby built, first.
struct NavMap {
    NavGrid grid = BuildNavGrid();
    Pathfinder pathfinder{grid};
};

struct NavState {
    std::unique_ptr<NavMap> map;
    int revision = 0;
    Crowd crowd;

    NavMap& Map() {
        if (!map) map = std::make_unique<NavMap>();
        return *map;
    }
};

LaunchLocal<NavState> navState;

}  // namespace

bool Navigation::CanReach(Vec3 from, Vec3 to, AreaMask areas) {
    // Find ignores the height of `to`. For a point at height 3 over a lowest floor at 0 the walk
    // ends at 0, and only the height check tells that it missed.
    const Vec3 miss = navState->Map().pathfinder.Find(from, to, areas).end - to;
    return glm::length(OnMap(miss)) <= kArrivalDistance && std::abs(miss.y) <= kFloorTolerance;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, AreaMask areas) {
    if (NavArea::live.Count() == 0) return {.corners = {to}, .count = 1, .end = to};
    return navState->Map().pathfinder.Find(from, to, areas);
}

const NavGrid& Navigation::Grid() {
    return navState->Map().grid;
}

void Navigation::Invalidate() {
    // References from Grid() end here, so none may be kept across this call.
    navState->map.reset();
    ++navState->revision;
}

int Navigation::Revision() {
    return navState->revision;
}

void Navigation::Advance() {
    if (Clock::Delta() == 0) return;
    Crowd& crowd = navState->crowd;
    crowd.Clear();
    NavAgent::live.ForEach([&](NavAgent& agent) { crowd.Add(agent.Prepare()); });
    // Needs every agent in the crowd, and must be done before the first one moves.
    crowd.KeepApart();
    NavAgent::live.ForEach([](NavAgent& agent) { agent.Move(Grid(), Clock::Delta()); });
}

}  // namespace brindle
