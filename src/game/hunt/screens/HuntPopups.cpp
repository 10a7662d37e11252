/*
 * Drives the hunt's popups: a card that scales in when shown, an offer of fuel for an advert, and
 * a restart after failure. The buttons' actions are registered by name in `Expose`, and both
 * actions end by hiding their own view.
 */
#include "game/hunt/screens/HuntPopups.hpp"

#include <fmt/core.h>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {
namespace {

constexpr float kPopInSeconds = 0.5F;

}  // namespace

void PoppingView::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("container", container);
}

void PoppingView::Show() {
    GroupView::Show();
    _popupScaleEffect.SetOpenPopupEffect(kPopInSeconds);
}

void OfferFuelPanel::Describe(Fields& fields) {
    PoppingView::Describe(fields);
    fields.Required("fuel", fuel);
    fields.Required("amountText", amountText);
}

void OfferFuelPanel::Expose(Operations& operations) {
    PoppingView::Expose(operations);
    operations.Add("TakeRewarded", this, &OfferFuelPanel::TakeRewarded);
}

void OfferFuelPanel::Start() {
    // Reads the same `fuel.amount` that `TakeRewarded` pays out, so the offer and the reward
    // agree.
    amountText->SetText(fmt::format("+{}", fuel.amount));
}

void OfferFuelPanel::TakeRewarded() {
    // The fuel is added only inside the callback, so opening the advert pays nothing by itself.
    // The collect effect takes its starting point from the amount's text, before the panel hides.
    AdsManager::Instance->TryShowRewarded(*this, [this] {
        fuel.resource->Increase(fuel.amount);
        GameEvents::OnCollectEffect.Raise(ResourceType::Fuel, amountText->Position(), kRewardIconCount);
        Hide();
    });
}

void FailPanel::Expose(Operations& operations) {
    GroupView::Expose(operations);
    operations.Add("Restart", this, &FailPanel::Restart);
}

// A plain load would be refused while the unload is under way.
void FailPanel::Restart() {
    _sceneBootstrapper->ReloadZombieScene();
    Hide();
}

}  // namespace brindle
