#pragma once

#include "tests/support/Stage.hpp"
#include "tools/playtest/TownStaging.hpp"

namespace brindle {

/// The real game in one of its towns, for a player who is past the first minutes.
class Town : public Stage, protected TownStaging {
protected:
    /// Before the launch: lays the game's own file over itself with one text replaced.
    void Amend(const std::string& file, std::string_view text, std::string_view replacement);

    /// Launches in the town with that index.
    void Enter(int level = 0);
    /// Quits, launches again and waits for the town.
    void Relaunch();

    static ResourceSO& Money() { return Currency("Money"); }

    // Real touches, which fail when something else would get them.
    void Tap(std::string_view path) { Script(fmt::format("tap {}", path)); }
    void Hold(std::string_view path, double seconds) { Script(fmt::format("hold {} {}", seconds, path)); }
    /// Whether a visible text contains this one.
    static bool Shows(std::string_view text);
};

}  // namespace brindle
