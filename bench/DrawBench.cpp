/*
 * Times the two halves of a crowded frame apart: the update in one benchmark, the drawing in the
 * other. Both build the same kind of scene, whose constructor launches it, scatters props and
 * walkers over the camera's view and runs it until the crowd is on the move. `MeasureFrames` then
 * does the timing and counting.
 */
#include <benchmark/benchmark.h>

#include "bench/FrameMeasure.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Template.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr int kDrawnFigures = 100;
constexpr int kDrawnProps = 500;
constexpr int kWarmUpFrames = 600;
/// Half the width and depth of what the town camera shows.
constexpr Vec2 kViewReach{7, 20};

// The walkable area, 16 by 42, is larger by 2 each way than the 14 by 40 that `PointInView`
// covers, so walkers are not sent to its very edge.
constexpr std::string_view kMeadowScene = R"({
  "/Camera": { "position": [0, 30.6, -25.7], "rotation": [50, 0, 0], "Camera": {} },
  "/Streets": { "NavArea": { "areas": ["Walkable"], "size": [16, 42] } },
  "/Ground": { "ModelRenderer": { "model": { "parts": ["plane 60 80 grass mottled"] } } }
})";

Vec3 PointInView() {
    return {Random::Range(-kViewReach.x, kViewReach.x), 0, Random::Range(-kViewReach.y, kViewReach.y)};
}

/// 100 walking, animated figures, no two alike, among 500 props, all in view.
struct Meadow {
    // The launch comes first, since objects can be created only into a running game. The warm-up
    // lets walkers arrive and set off again at different times, so that the timed passes see a
    // mixed crowd and not 100 agents starting together.
    Meadow() {
        host.Launch("Meadow");
        const std::vector<Model*> props = Library::LoadAll<Model>("models/props");
        for (int prop = 0; prop < kDrawnProps; ++prop) {
            Object& object = Object::Create("Prop");
            object.Add<ModelRenderer>().SetModel(Random::Pick(props));
            object.SetPosition(PointInView());
        }
        for (int figure = 0; figure < kDrawnFigures; ++figure) AddWalker();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Walk();
        host.DrawFrame();
    }

    static ContentFiles Files() {
        ContentFiles files = ReadGameFiles();
        // Added to the real game's files, so that the scene can use the game's own models and
        // figures.
        files["scenes/Meadow.json"] = kMeadowScene;
        return files;
    }

    void AddWalker() {
        Object& object = Template::Load("figures/Villager").Instantiate();
        object.Get<ModelRenderer>().Recolor("shirt", {Random::Value(), Random::Value(), Random::Value()});
        object.Get<Animator>().SetBool("Run", true);
        // The list only points at the agents; they belong to their objects and are valid while the
        // host keeps the scene.
        walkers.push_back(&object.Add<NavAgent>());
        walkers.back()->Warp(PointInView());
    }

    void Walk() {
        for (NavAgent* walker : walkers) {
            // Only agents at rest get a new destination, so no walk is cut short and searches are
            // spread over the frames.
            if (!walker->IsWalking()) walker->SetDestination(PointInView());
        }
        host.RunFrames();
    }

    Content content{Files()};
    HeadlessHost host{content, GameTypes()};
    std::vector<NavAgent*> walkers;
};

/// A frame without drawing. The budget is 250 microseconds.
void CrowdFrame(benchmark::State& state) {
    Meadow meadow;
    // Times `Walk` and not just the host's frame, so the choice of new destinations is part of the
    // result.
    MeasureFrames(state, meadow.host, [&] { meadow.Walk(); });
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMicrosecond);

/// A software driver's own work swamps the time: GALLIUM_NOOP=1 in the environment leaves ours alone, whose
/// budget is 1500 microseconds.
void CrowdDrawing(benchmark::State& state) {
    Meadow meadow;
    // Nothing moves between passes: each one draws the crowd as the warm-up left it.
    MeasureFrames(state, meadow.host, [&] { meadow.host.DrawFrame(); });
}
BENCHMARK(CrowdDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
