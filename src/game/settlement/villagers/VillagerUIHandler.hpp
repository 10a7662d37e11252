#pragma once

#include "game/settlement/servers/TimerRing.hpp"

namespace brindle {

class Text;
class Villager;
struct Order;

/// What shows over a villager's head: the bubble with its order, and the ring of its work.
class VillagerUIHandler final : public TimerRing {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ShowOrder(const Order& order);
    void ShowAmount(const Order& order);

    Ref<Villager> villager;
    Ref<Object> orderPanel;
    Ref<Text> orderAmountText;
    Ref<Image> orderTypeImage;
};

}  // namespace brindle
