/*
 * Colours a sign by whether the money covers its cost, and removes the sign when it is selected
 * with enough. OnEnable draws it once and then follows the money; OnSelect checks the money again
 * for itself, so the colour is only a hint.
 */
#include "game/settlement/population/UnlockAreaClick.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"

namespace brindle {
namespace {

constexpr float kOpenVolume = 1;

}  // namespace

void UnlockAreaClick::Describe(Fields& fields) {
    fields.Required("cost", cost);
    fields.Required("costText", costText);
    fields.Required("indicator", indicator);
    fields.Required("enoughColor", enoughColor);
    fields.Required("notEnoughColor", notEnoughColor);
    fields.Optional("openEffect", openEffect);
    fields.Optional("openClip", openClip);
}

void UnlockAreaClick::Expose(Operations& operations) {
    operations.Add("OnSelect", this, &UnlockAreaClick::OnSelect);
}

void UnlockAreaClick::OnEnable() {
    costText->SetText(std::to_string(cost));
    // The listener below hears only later changes, so the present balance is shown first.
    SetColorIndicator();
    ListenWhileEnabled(_money->OnValueChanged, &UnlockAreaClick::SetColorIndicator);
}

void UnlockAreaClick::OnSelect() {
    if (!_money->CanAfford(cost)) return;
    // Placed under the sign's parent and not under the sign, so that it outlives the Destroy
    // below.
    if (openEffect) openEffect.Instantiate(Position(), Self().Rotation(), Self().Parent());
    if (openClip) _feedbackPlayer->PlaySound(openClip, kOpenVolume);
    _feedbackPlayer->Vibrate(HapticPreset::MediumImpact);
    // Comes last because the effect takes its position, rotation and parent from this object.
    Self().Destroy();
}

void UnlockAreaClick::SetColorIndicator() {
    const Color color = _money->CanAfford(cost) ? enoughColor : notEnoughColor;
    indicator->SetColor(color);
    costText->SetColor(color);
}

}  // namespace brindle
