#pragma once

#include <string>

namespace brindle {

class HeadlessHost;

/// What a player could lose if the game ended now, as one JSON object on one line: the time, the town, its
/// currencies, machine levels, gear, quests done and the hunt's place. For a test that ends the game at a
/// moment of its own and sets what the next launch finds beside it.
std::string TraceAnswer(const HeadlessHost& device);

}  // namespace brindle
