/*
 * Fills a stat row with its title, value and icon, and binds the designer fields of the row and of
 * the view around the rows.
 */
#include "game/rewards/wardrobe/StatView.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void InventoryItemStatContainer::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("valueText", valueText);
    fields.Required("iconImage", iconImage);
}

// The value arrives as finished text, so rounding and any percent sign are up to the caller.
void InventoryItemStatContainer::SetStatContainer(std::string_view title, std::string_view value,
                                                  Sprite icon) const {
    titleText->SetText(title);
    valueText->SetText(value);
    iconImage->SetSprite(icon);
}

void StatView::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("statContainerParent", statContainerParent);
}

}  // namespace brindle
