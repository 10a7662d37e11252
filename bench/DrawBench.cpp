#include <benchmark/benchmark.h>

#include "bench/Allocations.hpp"
#include "engine/core/Random.hpp"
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
/// Half the width and depth of what the town camera shows.
constexpr Vec2 kViewReach{7, 20};

constexpr std::string_view kMeadowScene = R"({
  "/Camera": { "position": [0, 30.6, -25.7], "rotation": [50, 0, 0], "Camera": {} },
  "/Ground": { "ModelRenderer": { "model": { "parts": ["plane 60 80 grass mottled"] } } }
})";

void PlaceInView(Object& object) {
    object.SetPosition(
        {Random::Range(-kViewReach.x, kViewReach.x), 0, Random::Range(-kViewReach.y, kViewReach.y)});
}

void FillMeadow() {
    const std::vector<Model*> props = Library::LoadAll<Model>("models/props");
    for (int prop = 0; prop < kDrawnProps; ++prop) {
        Object& object = Object::Create("Prop");
        object.Add<ModelRenderer>().SetModel(Random::Pick(props));
        PlaceInView(object);
    }
    for (int figure = 0; figure < kDrawnFigures; ++figure) {
        Object& object = Template::Load("figures/Villager").Instantiate();
        object.Get<ModelRenderer>().Recolor("shirt", {Random::Value(), Random::Value(), Random::Value()});
        PlaceInView(object);
    }
}

/// Drawing 100 animated figures, no two alike, among 500 props, all in view. A software driver's own work
/// swamps the time: GALLIUM_NOOP=1 in the environment leaves ours alone, whose budget is 1500 microseconds.
void CrowdDrawing(benchmark::State& state) {
    ContentFiles files = ReadGameFiles();
    files["scenes/Meadow.json"] = kMeadowScene;
    Content content(std::move(files));
    HeadlessHost host(content, GameTypes());
    host.Launch("Meadow");
    FillMeadow();
    host.RunFrames();
    host.DrawFrame();
    const DrawStats stats = host.DrawFrame();

    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] const auto frame : state) host.DrawFrame();
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(CrowdDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
