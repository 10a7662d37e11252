/*
 * Shows a locked machine's price and unlocks the machine on a click. Init fixes the price, and
 * ControlCost enables the button only while the money covers it.
 */
#include "game/settlement/machines/UnlockWorldUI.hpp"

#include <fmt/core.h>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/settlement/machines/Formulas.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"

namespace brindle {

void UnlockWorldUI::Describe(Fields& fields) {
    MachinePanel::Describe(fields);
    fields.Required("button", button);
}

void UnlockWorldUI::OnCreate() {
    button->OnClick.Add(this, &UnlockWorldUI::Unlock);
}

Vec2 UnlockWorldUI::GetButtonPos() const {
    return button->GetRect().ScreenBox().Center();
}

void UnlockWorldUI::Init() {
    // Has to be set before ControlCost runs, which compares the money with this stored price.
    _cost = Formulas::ProductionUnlockCost(_machine->GetProductionIndex());
    nameText->SetText(fmt::format("{} Machine", GoodsName()));
    costText->SetText(FormatNumber::Format(_cost));
    ControlCost();
}

void UnlockWorldUI::ControlCost() {
    button->SetInteractable(_money->CanAfford(_cost));
}

// Makes no check of the money itself: it relies on ControlCost having disabled the button while
// the price is out of reach.
void UnlockWorldUI::Unlock() {
    _machine->Unlock();
    _settingsManager->PlaySound(clip, 1);
    _settingsManager->Vibrate(HapticPreset::MediumImpact);
}

}  // namespace brindle
