/*
 * Reads a price or reward from designer data; just the currency is required, and an amount left
 * out stays 0.
 */
#include "game/foundation/currencies/ResourceTransaction.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {

void ResourceTransaction::Describe(Fields& fields) {
    fields.Required("resource", resource);
    fields.Optional("amount", amount);
    fields.Optional("autoFetchAmountFromData", autoFetchAmountFromData);
}

}  // namespace brindle
