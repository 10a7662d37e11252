#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "engine/content/Content.hpp"
#include "engine/core/DateTime.hpp"
#include "game/app/Game.hpp"

namespace brindle {

/// The command line of docs/playtest.md.
struct PlaytestOptions {
    static constexpr std::string_view kUsage =
        "usage: ./dev playtest [--save DIR] [--seed N] [--now 2030-01-15T12:00:00Z] [--size 540x1170]\n"
        "                      [--fps 60] [--debug] [--scene NAME] [--trace SECONDS] [SCRIPT]";

    /// Throws `PlaytestFailure`.
    static PlaytestOptions Parse(std::span<const std::string> arguments);

    std::string saveFolder;
    std::uint64_t seed = 0;
    std::optional<DateTime> now;
    std::optional<glm::ivec2> size;
    int frameRate = 60;
    bool isDebug = false;
    std::string scene{kFirstScene};
    /// Seconds of play between two trace lines; none when 0.
    int traceSeconds = 0;
    /// Empty for standard input.
    std::string script;
};

/// Launches the game, plays the script and quits. The log goes to standard error. Throws `PlaytestFailure`
/// for a command that fails and for an error in the log.
void RunPlaytest(const PlaytestOptions& options, Content& content, std::istream& script,
                 std::ostream& answers);

}  // namespace brindle
