#pragma once

#include <map>
#include <string>

#include "engine/scene/Asset.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class Villager;

/// The kinds of goods that machines make and villagers order.
enum class EOrderType {
    Water,
    MedicalKit,
    AmmoBox,
    Canned,
    Battery,
    Steak,
    Gun,
    SleepingBag,
    GasMask,
    FlashLight
};

inline constexpr int kOrderTypeCount = static_cast<int>(EOrderType::FlashLight) + 1;

/// A kind of goods, and how many of them a villager wants.
struct Order {
    std::string OrderName;
    /// What one item is worth as work in a workshop.
    int Energy = 0;
    Sprite OrderSprite;
    /// Items still to be delivered.
    int Amount = 0;
    int initialAmount = 0;
    EOrderType OrderType = EOrderType::Water;
    /// What a server carries to the villager.
    Template orderPrefab;

    void Describe(Fields& fields);
};

/// A villager and its order. The villager and the serving area each hold a copy: the first counts the items
/// that were delivered, the second those that a server has taken on.
struct VillagerOrderData {
    Ref<Villager> villager;
    Order order;

    void DecreaseAmount() { --order.Amount; }
    bool IsOrderCompleted() const { return order.Amount <= 0; }
};

/// The blank order of each kind of goods.
class OrderDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    bool Has(EOrderType type) const { return OrderDictionary.contains(type); }
    /// Throws when there is no record of that kind.
    const Order& Get(EOrderType type) const { return OrderDictionary.at(type); }

private:
    std::map<EOrderType, Order> OrderDictionary;
};

/// A town's order service. Orders need no state beyond the serving area's, so it holds none.
class OrderManager {};

}  // namespace brindle
