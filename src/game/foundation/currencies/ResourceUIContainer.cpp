#include "game/foundation/currencies/ResourceUIContainer.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"

namespace brindle {

void ResourceUIContainer::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("resource", resource);
    fields.Required("text", text);
    fields.Optional("multiplierText", multiplierText);
    if (fields.Has("multiplierText")) fields.Required("multiplierFeedBack", multiplierFeedBack);
    fields.Optional("onUpdateTextEvent", onUpdateTextEvent);
}

void ResourceUIContainer::OnEnable() {
    ListenWhileEnabled(resource->OnMultiplierChanged, &ResourceUIContainer::UpdateMultiplier);
    ListenWhileEnabled(resource->OnValueChanged, &ResourceUIContainer::UpdateText);
    UpdateText();
    UpdateMultiplier();
}

void ResourceUIContainer::UpdateText() {
    text->SetText(FormatNumber::Format(resource->Current()));
    onUpdateTextEvent.Raise();
}

void ResourceUIContainer::UpdateMultiplier() {
    if (!multiplierText) return;
    const int multiplier = resource->GetIncomeMultiplier();
    multiplierFeedBack->SetActive(multiplier > 1);
    multiplierText->SetText(multiplier > 1 ? fmt::format("x{}", multiplier) : "");
}

}  // namespace brindle
