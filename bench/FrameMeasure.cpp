#include "bench/FrameMeasure.hpp"

#include "bench/Allocations.hpp"

namespace brindle {

void MeasureFrames(benchmark::State& state, HeadlessHost& host, const std::function<void()>& frame) {
    // The first drawing makes the programs and the meshes of all that is in view, which play does once.
    host.DrawFrame();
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
