/*
 * Adds the card's rank to the fields that its base class describes.
 */
#include "game/rewards/cards/CardDatabase.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void CardDatabase::Describe(Fields& fields) {
    SavableDataContainer::Describe(fields);
    fields.Required("gameRank", gameRank);
}

}  // namespace brindle
