/*
 * Times navigation and physics in a town of randomly placed huts and barrels, without models or
 * drawing. Each benchmark builds its own town, which also collects a fixed number of spots known
 * to be reachable. The walking benchmark uses them as destinations and the ray benchmark as
 * starting points. The host has to live as long as the measuring does, since `Navigation` and
 * `Physics` are reached through static calls.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.hpp"
#include "engine/core/Random.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/navigation/Navigation.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Template.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr int kWalkers = 100;
constexpr int kErrandSpots = 200;
constexpr int kHuts = 20;
constexpr int kBarrels = 80;
// Half the ground's width and depth: 10 and 25 here go with the size of 20 by 50 in the scene
// below, and the two must change together.
constexpr Vec2 kStreetsReach{10, 25};

Vec3 PointInStreets() {
    return {Random::Range(-kStreetsReach.x, kStreetsReach.x), 0,
            Random::Range(-kStreetsReach.y, kStreetsReach.y)};
}

/// A cluttered town with nothing in it but what navigation and physics see.
struct Streets {
    Streets() {
        host.Launch("Streets");
        for (int hut = 0; hut < kHuts; ++hut) Template::Load("Hut").Instantiate(PointInStreets());
        for (int barrel = 0; barrel < kBarrels; ++barrel)
            Template::Load("Barrel").Instantiate(PointInStreets());
        // Some points fall inside a hut or where no path leads. Those are thrown away and others
        // drawn until there are 200, so no agent is later given a destination that it cannot
        // reach.
        while (spots.size() < kErrandSpots) {
            if (const Vec3 spot = PointInStreets(); Navigation::CanReach(Vec3(0), spot))
                spots.push_back(spot);
        }
    }

    static ContentFiles Files() {
        ContentFiles files = ReadGameFiles();
        files["scenes/Streets.json"] =
            R"({"/Ground": {"NavArea": {"areas": ["Walkable"], "size": [20, 50]}}})";
        // The obstacle's 2.5 by 2 is the footprint of the 2.5 by 3 by 2 collider, so walkers and
        // rays meet the same hut.
        files["Hut.json"] = R"({"NavObstacle": {"size": [2.5, 2]}, "BoxCollider": {"size": [2.5, 3, 2]}})";
        files["Barrel.json"] = R"({"NavObstacle": {"radius": 0.3}, "SphereCollider": {}})";
        return files;
    }

    Content content{Files()};
    HeadlessHost host{content, GameTypes()};
    std::vector<Vec3> spots;
};

/// A frame of 100 agents that never rest, path searches included. The budget is 80 microseconds.
void WalkingAgents(benchmark::State& state) {
    Streets streets;
    std::vector<NavAgent*> agents;
    for (int walker = 0; walker < kWalkers; ++walker) {
        agents.push_back(&Object::Create("Walker").Add<NavAgent>());
        agents.back()->Warp(Random::Pick(streets.spots));
    }
    // Gives the new agents their first frame before the counting starts, so that their setup is
    // not charged to the walking.
    streets.host.RunFrames();

    // The count never goes back, so the difference is what the loop allocated. `kAvgIterations`
    // divides it by the passes: 1000 allocations in 500 passes show as 2.
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] const auto frame : state) {
        for (NavAgent* agent : agents) {
            // In the first pass no agent has a destination yet and all 100 get one; after that,
            // only those that have arrived.
            if (!agent->IsWalking()) agent->SetDestination(Random::Pick(streets.spots));
        }
        streets.host.RunFrames();
    }
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(WalkingAgents)->Unit(benchmark::kMicrosecond);

// Invalidating inside the loop makes `Grid` build anew in each pass. Without it, later passes
// would time no more than fetching a finished grid.
void GridBuilding(benchmark::State& state) {
    const Streets streets;
    for ([[maybe_unused]] const auto build : state) {
        Navigation::Invalidate();
        benchmark::DoNotOptimize(&Navigation::Grid());
    }
}
BENCHMARK(GridBuilding)->Unit(benchmark::kMicrosecond);

/// A villager's look ahead for doors, among 100 colliders.
void ShortRay(benchmark::State& state) {
    const Streets streets;
    for ([[maybe_unused]] const auto ray : state) {
        // The spots lie at height 0, so `kUp` lifts the ray off the ground. Picking the spot is
        // timed along with the ray, and `DoNotOptimize` keeps the unused result from being
        // optimised away.
        benchmark::DoNotOptimize(Physics::Raycast(Random::Pick(streets.spots) + kUp, kForward, 2));
    }
}
BENCHMARK(ShortRay);

}  // namespace
}  // namespace brindle
