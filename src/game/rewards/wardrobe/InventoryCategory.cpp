/*
 * Drives one tab of the wardrobe: a click asks the filterer for the tab's type, clears the red
 * dot, then plays a sound and a vibration. The tab does not mark itself as selected; that is left
 * to a call of Select. Both Initialize methods must run before the first click.
 */
#include "game/rewards/wardrobe/InventoryCategory.hpp"

#include <fmt/format.h>

#include "engine/core/EnumName.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr Vec2 kSelectedIconShift{0, -32};

}  // namespace

void CategoryButtonProperties::Describe(Fields& fields) {
    fields.Required("activeIcon", ActiveIcon);
    fields.Required("passiveIcon", PassiveIcon);
}

void InventoryCategory::Describe(Fields& fields) {
    fields.Required("iconImage", iconImage);
    fields.Required("button", button);
    fields.Required("buttonProperties", buttonProperties);
    fields.Required("redDot", redDot);
    fields.Required("clickClip", clickClip);
}

InventoryCategory& InventoryCategory::InitializeCategory(EInventoryItemType type,
                                                         IInventoryFilterer& filterer, Sprite sprite) {
    _type = type;
    _filterer = &filterer;
    // Has to be read before Select first moves the icon, since both of its states are measured
    // from here.
    _initialAnchorPosition = iconImage->GetRect().AnchoredPosition();
    Self().SetName(fmt::format("{}Tab", EnumName(type)));
    SetSprite(sprite);
    button->OnClick.Add(this, &InventoryCategory::OnClickedCategory);
    return *this;
}

InventoryCategory& InventoryCategory::InitializeFeedbackPlayer(IFeedbackPlayer& player) {
    _feedbackPlayer = &player;
    return *this;
}

void InventoryCategory::Select(bool active) const {
    button->GetImage()->SetSprite(active ? buttonProperties.ActiveIcon : buttonProperties.PassiveIcon);
    // Set from the remembered place and not from the current one, so selecting a tab twice still
    // leaves its icon 32 units from rest, not 64.
    iconImage->GetRect().SetAnchoredPosition(_initialAnchorPosition +
                                             (active ? kSelectedIconShift : Vec2(0)));
}

void InventoryCategory::OnClickedCategory() const {
    // Unforced, so a click on the type already shown leaves the list alone, though the steps below
    // still follow.
    _filterer->FilterItemsByType(_type, false, true);
    SetRedDot(false);
    _feedbackPlayer->PlaySound(clickClip, 1);
    _feedbackPlayer->Vibrate(HapticPreset::LightImpact);
}

}  // namespace brindle
