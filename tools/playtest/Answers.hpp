#pragma once

#include <string>

namespace brindle {

class HeadlessHost;

// Each is one JSON object on one line.
std::string LookAnswer(const HeadlessHost& device);
std::string StatsAnswer(HeadlessHost& device);

}  // namespace brindle
