/*
 * Fills a product's card from its data and turns clicks into requests. A buy click raises an event
 * on the product data, so the card needs no link to the code that takes the payment.
 */
#include "game/rewards/store/ExchangeProductUI.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/rewards/store/StorePopups.hpp"

namespace brindle {

void ExchangeProductUI::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("data", data);
    fields.Required("icon", icon);
    fields.Optional("titleText", titleText);
    fields.Required("buttons", buttons);
    fields.Optional("infoButton", infoButton);
}

void ExchangeProductUI::Start() {
    icon->SetSprite(data->productFeatureSprite);
    if (titleText) {
        // The default amount of -1 fails this test, so a product that sets no amount shows its
        // name.
        titleText->SetText(data->productAmount > 0 ? BrindleExtensions::ToCurrency(data->productAmount)
                                                   : data->productName);
    }
    for (const Ref<Button>& button : buttons) button->OnClick.Add(this, &ExchangeProductUI::SendRequest);
    if (infoButton) infoButton->OnClick.Add(this, &ExchangeProductUI::OpenInfoPopup);
}

void ExchangeProductUI::OpenInfoPopup() const {
    InfoPopup* popup = _viewController->GetView<InfoPopup>();
    // With no info popup to be had, the click does nothing.
    if (!popup) return;
    popup->Show();
    popup->Initialize(data->productFeatureSprite, data->productName, data->productDescription);
}

}  // namespace brindle
