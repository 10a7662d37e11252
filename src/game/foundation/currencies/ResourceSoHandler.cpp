/*
 * Reads the five currency references from designer data, each of them a required field, so that
 * they can be handed on together.
 */
#include "game/foundation/currencies/ResourceSoHandler.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void ResourceSoHandler::Describe(Fields& fields) {
    fields.Required("moneyResourceSo", moneyResourceSo);
    fields.Required("fuelResourceSo", fuelResourceSo);
    fields.Required("gemResourceSo", gemResourceSo);
    fields.Required("coinResourceSo", coinResourceSo);
    fields.Required("starResourceSo", starResourceSo);
}

}  // namespace brindle
