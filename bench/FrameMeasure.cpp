#include "bench/FrameMeasure.hpp"

#include "bench/Allocations.hpp"

namespace brindle {

namespace {

/// Far more than a scene's meshes take to be built, a share a frame.
constexpr int kMostFramesToBuildTheMeshes = 100;

}  // namespace

void MeasureFrames(benchmark::State& state, HeadlessHost& host, const std::function<void()>& frame) {
    // The first drawings make the programs and, a share a frame, the meshes of all that is in view, which
    // play does once.
    for (int drawn = 1; host.DrawFrame().waitingModels > 0 && drawn < kMostFramesToBuildTheMeshes; ++drawn) {
    }
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] const auto pass : state) frame();
    const std::int64_t allocations = AllocationCount() - before;
    const DrawStats stats = host.DrawFrame();
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

void RunAndDraw(HeadlessHost& host) {
    host.RunFrames();
    host.DrawFrame();
}

}  // namespace brindle
