#pragma once

#include <vector>

#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/store/ProductData.hpp"

namespace brindle {

class Button;
class Image;
class Text;

/// A product's card. It knows only the product's data, through which it asks to buy.
class ExchangeProductUI final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController) { _viewController = &viewController; }
    void Start() override;

    void SendRequest() const { data->RequestBuy(); }
    void OpenInfoPopup() const;

private:
    ProductData* data = nullptr;
    Ref<Image> icon;
    Ref<Text> titleText;
    std::vector<Ref<Button>> buttons;
    Ref<Button> infoButton;

    IViewController* _viewController = nullptr;
};

}  // namespace brindle
