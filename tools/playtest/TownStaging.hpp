#pragma once

namespace brindle {

class ProductionMachine;
class Server;
class Villager;
class Workshop;

/// Shortcuts that put the loaded town where play would take long to get it: for tests and benchmarks.
class TownStaging {
public:
    static ProductionMachine& Machine(int index = 0);
    /// Unlocks a machine at no cost to the player, and raises it to a level.
    static ProductionMachine& OpenMachine(int index = 0, int level = 1);
    /// Buys a workshop at no cost to the player.
    static Workshop& OpenWorkshop(Workshop& workshop);
    static Server& Hire(bool inBox);
    /// One more villager, who starts from home.
    static Villager& Settle();

    /// Sets every machine and workshop to work, and adds servers, and villagers who tip, as far as there are
    /// beds.
    static void MakeTownBusy(int servers, int villagers);
};

}  // namespace brindle
