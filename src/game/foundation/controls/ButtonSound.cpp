#include "game/foundation/controls/ButtonSound.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/settings/SettingsManager.hpp"

namespace brindle {

void ButtonSound::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("refusal", refusal);
}

void ButtonSound::OnPointerDown(const PointerData& /*pointer*/) {
    // A held button may have spent the last of the money, and turned grey, in this very press.
    const auto& button = Self().Get<Button>();
    _wasAccepted = button.IsPressed() || button.IsInteractable();
}

void ButtonSound::OnPointerUp(const PointerData& pointer) {
    if (!pointer.isCancelled) SettingsManager::OnInterfaceSound.Raise(_wasAccepted ? clip : refusal);
}

}  // namespace brindle
