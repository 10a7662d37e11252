/*
 * Binds a product's designer fields; the description and the amount may be left out.
 */
#include "game/rewards/store/ProductData.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void ProductData::Describe(Fields& fields) {
    fields.Required("productName", productName);
    fields.Optional("productDescription", productDescription);
    fields.Required("productFeatureSprite", productFeatureSprite);
    fields.Optional("productAmount", productAmount);
}

}  // namespace brindle
