#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

/// One product of the store, and the place where its card and its logic meet.
class ProductData final : public Asset {
public:
    void Describe(Fields& fields) override;

    void RequestBuy() const { OnBuyRequest.Raise(); }
    void NotifySuccess() const { OnSuccess.Raise(); }

    std::string productName;
    std::string productDescription;
    Sprite productFeatureSprite;
    /// If above 0, the card shows it in place of the name.
    int productAmount = -1;

    Event<> OnBuyRequest;
    Event<> OnSuccess;
};

}  // namespace brindle
