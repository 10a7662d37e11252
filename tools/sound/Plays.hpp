#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace brindle {

class HeadlessHost;

/// A stretch of play whose sound is measured: the game has been launched on the host, and the play runs it.
struct SoundPlay {
    std::string_view name;
    std::function<void(HeadlessHost& host)> play;
};

/// The first minutes, the last town at its busiest with a turn of the wheel, and a boss fight with every seat
/// firing and the chest after it.
const std::vector<SoundPlay>& SoundPlays();

}  // namespace brindle
