#pragma once

#include "game/foundation/currencies/ResourceTransaction.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/inventory/Inventory.hpp"
#include "game/rewards/store/ProductData.hpp"

namespace brindle {

class ConfirmationPopup;
class Text;
class WarningUIText;

/// Answers a product's buy request: checks the price, asks the player, takes the price and grants the
/// content.
class ExchangeProduct : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController, Inventory& inventory);
    void OnEnable() override;
    void Start() override;

    bool CanPay() const;
    void TryPay();
    void Pay();

protected:
    ProductData* productData = nullptr;
    Inventory* _inventory = nullptr;

private:
    virtual void OnPaymentSuccess() = 0;
    void Refuse() const;

    ResourceTransaction requiredResource;
    Ref<Text> priceText;

    Ref<ConfirmationPopup> _confirmationPopup;
    Ref<WarningUIText> _warningUIText;
};

}  // namespace brindle
