/*
 * Builds a `Stat` for each definition in the database, on creation or at the first request, and
 * hands out pointers to the stats it owns. A `StatEntity` uses its definition's name to fetch one
 * of them from a controller.
 */
#include "game/foundation/stats/StatController.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void StatController::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("statDatabase", statDatabase);
}

void StatController::TryInitialize() {
    if (_isInitialized) return;
    // Stats are built in place in a map whose elements never move, so pointers to them stay valid
    // as it grows. A repeated name adds nothing.
    for (const StatDefinition* definition : statDatabase->AllDefinitions()) {
        // The space is part of the keys in players' saves.
        _statMap.try_emplace(definition->Name(), *definition, fmt::format("{}_{} ", id, definition->Name()));
    }
    // Set before the event, so that a handler may call `GetStat` without starting the
    // initialization again.
    _isInitialized = true;
    OnInitialized.Raise();
}

Stat* StatController::GetStat(std::string_view name) {
    TryInitialize();
    const auto found = _statMap.find(name);
    return found == _statMap.end() ? nullptr : &found->second;
}

std::vector<Stat*> StatController::GetAllStats() {
    std::vector<Stat*> stats;
    for (const StatDefinition* definition : statDatabase->AllDefinitions()) {
        stats.push_back(GetStat(definition->Name()));
    }
    return stats;
}

void StatEntity::Describe(Fields& fields) {
    fields.Required("definition", definition);
}

void StatEntity::Initialize(IStatController* controller) {
    if (!controller) return Log::Warning("Stat controller is null in Stat Entity, please assign it.");
    _stat = controller->GetStat(definition->Name());
}

}  // namespace brindle
