#pragma once

#include <string>

namespace brindle {

class HeadlessHost;
struct TownPace;

// Each is one JSON object on one line.
std::string LookAnswer(const HeadlessHost& device);
std::string StatsAnswer(HeadlessHost& device);
std::string PaceAnswer(const TownPace& pace);

/// The objects below the roots of every loaded scene, as `stats` counts them.
int ObjectCount();

}  // namespace brindle
