#pragma once

#include "tests/support/Stage.hpp"

namespace brindle {

class ProductionMachine;
class Server;
class Villager;

/// The real game in one of its towns, with the splash gone and the first minutes of a new game behind it.
class Town : public Stage {
protected:
    /// Before the launch: lays the game's own file over itself with one text replaced.
    void Amend(const std::string& file, std::string_view text, std::string_view replacement);

    /// Launches on a fresh device, in the town with that index.
    void Enter(int level = 0);
    /// Quits, launches again and waits for the town.
    void Relaunch();

    static ResourceSO& Money() { return Currency("Money"); }

    static ProductionMachine& Machine(int index = 0);
    /// Unlocks a machine at no cost to the player, and raises it to a level.
    static ProductionMachine& OpenMachine(int index = 0, int level = 1);
    static Server& Hire(bool inBox);
    /// One more villager, who starts from home.
    static Villager& Settle();
    /// Every machine at work, with a crowd of servers and of villagers who tip.
    static void MakeTownBusy();

    /// A finger on the middle of a control, or on an object of the world.
    void Hold(std::string_view path, double seconds);
    void Tap(std::string_view path) { Hold(path, 0); }
    /// Whether a visible text contains this one.
    static bool Shows(std::string_view text);
};

}  // namespace brindle
