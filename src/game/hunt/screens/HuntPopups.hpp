#pragma once

#include "game/foundation/currencies/ResourceTransaction.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/PopupScaleEffect.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Text;

/// A view whose card pops in each time that it is shown.
class PoppingView : public GroupView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _popupScaleEffect = PopupScaleEffect(*container); }
    void Show() override;

private:
    Ref<Object> container;

    PopupScaleEffect _popupScaleEffect;
};

/// Offers fuel for an advert.
class OfferFuelPanel final : public PoppingView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override;

private:
    void TakeRewarded();

    ResourceTransaction fuel;
    Ref<Text> amountText;
};

/// Starts the hunt again from its checkpoint.
class FailPanel final : public GroupView {
public:
    void Expose(Operations& operations) override;
    void Construct(SceneBootstrapper& sceneBootstrapper) { _sceneBootstrapper = &sceneBootstrapper; }

private:
    void Restart();

    SceneBootstrapper* _sceneBootstrapper = nullptr;
};

}  // namespace brindle
