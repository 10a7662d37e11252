/*
 * Binds the order records to their designer fields and stamps each with its kind.
 */
#include "game/settlement/serving/Order.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void Order::Describe(Fields& fields) {
    fields.Required("OrderName", OrderName);
    fields.Required("Energy", Energy);
    fields.Required("OrderSprite", OrderSprite);
    fields.Required("orderPrefab", orderPrefab);
}

void OrderDatabase::Describe(Fields& fields) {
    fields.Required("OrderDictionary", OrderDictionary);
    // Order::Describe reads no type; the map key supplies it, so the two agree.
    for (auto& [type, order] : OrderDictionary) order.OrderType = type;
}

}  // namespace brindle
