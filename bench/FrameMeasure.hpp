#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "host/headless/HeadlessHost.hpp"

namespace brindle {

/// Draws until every mesh in view is built, then times `frame` for as many passes as the benchmark asks, and
/// counts its allocations a pass, and the draw calls and triangles of the frame as it then stands.
void MeasureFrames(benchmark::State& state, HeadlessHost& host, const std::function<void()>& frame);

/// A whole frame: the game's update, then its drawing.
void RunAndDraw(HeadlessHost& host);

}  // namespace brindle
