/*
 * Holds one scene's town against the game's rules and adds a line to the fault list for each rule
 * it breaks. A scene without both a villager area and a serving area is passed over. The scene's
 * name picks its tuning row, and the workshops, beds and queues found in the object tree are then
 * compared with that row. Ids are gathered in _ids across calls, so one instance has to see all
 * the scenes, and each scene once: a second pass would find its own ids taken.
 */
#include "game/app/TownRules.hpp"

#include <fmt/core.h>

#include "engine/scene/Library.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

/// The auto level at which the cycle stops getting shorter.
constexpr int kLastUsefulAutoLevel = 14;

int CountWorkshops(const Object& town, WorkshopType type) {
    int count = 0;
    town.ForEachInChildren<Workshop>([&](const Workshop& workshop) { count += workshop.Type() == type; });
    return count;
}

int CountBeds(const VillagerArea& area) {
    int beds = 0;
    for (const Ref<House>& house : area.Houses()) beds += house->Capacity();
    return beds;
}

// A maxLevel of 0 counts as untuned. After the first such workshop no more tuning is looked up,
// and a town with no workshops passes.
bool IsEveryWorkshopTuned(const Object& town, const LevelUpgradeData& tuning) {
    bool isTuned = true;
    town.ForEachInChildren<Workshop>([&](const Workshop& workshop) {
        isTuned = isTuned && tuning.GetWorkshopUpgrade(workshop.Type()).maxLevel > 0;
    });
    return isTuned;
}

}  // namespace

void TownRules::operator()(Object& scene, std::vector<std::string>& faults) {
    const auto* villagers = scene.FindInChildren<VillagerArea>();
    const auto* serving = scene.FindInChildren<ServingArea>();
    if (!villagers || !serving) return;
    // Hands the verdict back so that the check can stop where later rules depend on it; elsewhere
    // it is ignored and one pass reports all faults.
    const auto expect = [&](bool holds, std::string_view rule) {
        if (!holds) faults.push_back(fmt::format("scenes/{}.json: expected {}", scene.Name(), rule));
        return holds;
    };
    const auto& rows = Library::Load<WorkshopUpgradeDatabase>("town/WorkshopUpgrades").levelUpgrade;
    const auto tuning =
        std::find_if(rows.begin(), rows.end(), [&](auto& row) { return row.levelName == scene.Name(); });
    // The rules below read the row, so they can't run without one. The ids of such a scene are not
    // claimed either.
    if (!expect(tuning != rows.end(), "a row in town/WorkshopUpgrades")) return;

    const int limit = tuning->VillagerLimit();
    const std::vector<int>& slots = tuning->autoUpgrade.slotPrizes;
    const int radios =
        CountWorkshops(scene, WorkshopType::Radio) + CountWorkshops(scene, WorkshopType::FrontRadio);
    // The two kinds are added up, so one of each makes 2 and fails, just as none does.
    expect(radios == 1, "one radio tower or one front radio, since they share a panel");
    expect(IsEveryWorkshopTuned(scene, *tuning), "tuning for each of its workshops");
    expect(HasIdsOfItsOwn(scene), "ids of its own for its machines, workshops and villager area");
    // The town of the first row is exempt from this rule.
    expect(tuning == rows.begin() ||
               (villagers->HasZombies() && CountWorkshops(scene, WorkshopType::Tower) == 1),
           "zombies and one fire tower, or its kill quest blocks all later quests");
    expect(CountBeds(*villagers) >= limit, "beds for the villager limit");
    // The comparison is strict: with 3 queues of 5 places, 15 in all, the highest limit that
    // passes is 14.
    expect(limit < serving->QueueCount() * ServingArea::kQueuePlaces,
           "a villager limit below the queues' places");
    expect(std::all_of(slots.begin(), slots.end(), [](int level) { return level <= kLastUsefulAutoLevel; }),
           "worker slots that open by auto level 14");
}

bool TownRules::HasIdsOfItsOwn(const Object& town) {
    bool areNew = true;
    // The insert stands before the && so that each id is recorded even after a clash. All three
    // kinds share one set, so a workshop and a machine may not have the same id either.
    const auto claim = [&](const std::string& id) { areNew = _ids.insert(id).second && areNew; };
    town.ForEachInChildren<VillagerArea>([&](const VillagerArea& area) { claim(area.Id()); });
    town.ForEachInChildren<Workshop>([&](const Workshop& workshop) { claim(workshop.Id()); });
    town.ForEachInChildren<ProductionMachine>(
        [&](const ProductionMachine& machine) { claim(machine.GetProductionMachineData().id); });
    return areNew;
}

}  // namespace brindle
