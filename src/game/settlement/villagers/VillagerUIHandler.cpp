/*
 * Keeps the order bubble over a villager in step with its shopping. Start subscribes to the
 * villager's three order events, which show the bubble, update its number and hide it again, and
 * ties the inherited ring to the work timer.
 */
#include "game/settlement/villagers/VillagerUIHandler.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {

void VillagerUIHandler::Describe(Fields& fields) {
    TimerRing::Describe(fields);
    fields.Required("villager", villager);
    fields.Required("orderPanel", orderPanel);
    fields.Required("orderAmountText", orderAmountText);
    fields.Required("orderTypeImage", orderTypeImage);
}

void VillagerUIHandler::Start() {
    // Hidden until the first order is raised.
    orderPanel->SetActive(false);
    villager->OnOrderCreated.Add(this, &VillagerUIHandler::ShowOrder);
    villager->OnOrderAmountChanged.Add(this, &VillagerUIHandler::ShowAmount);
    villager->OnOrderCompleted.Add(*this, [this] { orderPanel->SetActive(false); });
    Follow(villager->WorkTimer(), 0);
}

void VillagerUIHandler::ShowOrder(const Order& order) {
    // Number and picture are set before the panel appears, so the previous order does not show
    // through.
    ShowAmount(order);
    orderTypeImage->SetSprite(order.OrderSprite);
    orderPanel->SetActive(true);
}

void VillagerUIHandler::ShowAmount(const Order& order) {
    orderAmountText->SetText(std::to_string(order.Amount));
}

}  // namespace brindle
