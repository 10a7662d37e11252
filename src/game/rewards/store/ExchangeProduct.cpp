/*
 * Runs a purchase as a question and an answer. A product's buy request leads to TryPay, which
 * checks the balance and opens the confirmation popup; its yes leads to Pay, which takes the price
 * and then grants the content. A balance too small at either step ends in the same warning text.
 * What the player receives is left to the subclass, through OnPaymentSuccess.
 */
#include "game/rewards/store/ExchangeProduct.hpp"

#include <fmt/format.h>

#include "engine/scene/Designer.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/views/WarningUIText.hpp"
#include "game/rewards/store/StorePopups.hpp"

namespace brindle {

void ExchangeProduct::Describe(Fields& fields) {
    fields.Required("productData", productData);
    fields.Required("requiredResource", requiredResource);
    fields.Optional("priceText", priceText);
}

void ExchangeProduct::Construct(IViewController& viewController, Inventory& inventory) {
    _inventory = &inventory;
    _confirmationPopup = viewController.GetView<ConfirmationPopup>();
    _warningUIText = viewController.GetView<WarningUIText>();
}

void ExchangeProduct::OnEnable() {
    ListenWhileEnabled(productData->OnBuyRequest, &ExchangeProduct::TryPay);
}

void ExchangeProduct::Start() {
    if (priceText) priceText->SetText(std::to_string(requiredResource.amount));
}

bool ExchangeProduct::CanPay() const {
    return requiredResource.resource->CanAfford(requiredResource.amount);
}

void ExchangeProduct::TryPay() {
    // Construct may have left these two empty, so the scene is searched before they are used. A
    // view once found is kept for later requests.
    if (!_confirmationPopup) _confirmationPopup = Scenes::FindFirst<ConfirmationPopup>();
    if (!_warningUIText) _warningUIText = Scenes::FindFirst<WarningUIText>();
    if (!CanPay()) return Refuse();
    _confirmationPopup->InitializeConfirmationUI(
        fmt::format("Do you want to buy {} for {} {}?", productData->productName, requiredResource.amount,
                    requiredResource.resource->DisplayName()),
        *this, [this] { Pay(); });
}

void ExchangeProduct::Pay() {
    _confirmationPopup->Hide();
    // The balance may have fallen while the question was open.
    if (!requiredResource.resource->Spend(requiredResource.amount)) return Refuse();
    _warningUIText->InitializeWarningText(
        fmt::format("-{} {}!", requiredResource.amount, requiredResource.resource->DisplayName()));
    // The content is granted before the event is raised, so a listener of OnSuccess finds it
    // already in place.
    OnPaymentSuccess();
    productData->NotifySuccess();
}

void ExchangeProduct::Refuse() const {
    _warningUIText->InitializeWarningText("Not enough " + requiredResource.resource->DisplayName());
}

}  // namespace brindle
