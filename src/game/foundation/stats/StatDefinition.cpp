/*
 * Lists the fields that designers fill in for a stat and for a database, and checks that no two
 * stats in a database share a name.
 */
#include "game/foundation/stats/StatDefinition.hpp"

#include <set>

#include "engine/scene/Designer.hpp"

namespace brindle {

void StatDefinition::Describe(Fields& fields) {
    fields.Optional("displayName", displayName);
    fields.Optional("icon", icon);
    fields.Optional("description", description);
    fields.Optional("baseValue", baseValue);
    fields.Optional("capacity", capacity);
    fields.Optional("isBasePercentageStat", isBasePercentageStat);
}

void StatDatabase::Describe(Fields& fields) {
    fields.Required("allDefinitions", allDefinitions);
    std::set<std::string> names;
    for (const StatDefinition* definition : allDefinitions) {
        // `insert` reports false for a name already in the set, so the second of two equal names
        // fails. A null entry passes this check without its name being read.
        fields.Expect(!definition || names.insert(definition->Name()).second, "allDefinitions",
                      "definitions of different names");
    }
}

}  // namespace brindle
