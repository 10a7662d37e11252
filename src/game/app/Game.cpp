/*
 * Fills one registry, the engine's types first and then a list for each floor of the game, and
 * returns it.
 */
#include "game/app/Game.hpp"

#include "engine/app/EngineTypes.hpp"
#include "game/app/TypeLists.hpp"

namespace brindle {

TypeRegistry GameTypes() {
    TypeRegistry types;
    AddEngineTypes(types);
    AddFoundationTypes(types);
    AddRewardsTypes(types);
    AddHuntTypes(types);
    AddSettlementTypes(types);
    AddProgressionTypes(types);
    return types;
}

}  // namespace brindle
