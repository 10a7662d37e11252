/*
 * Draws one item as a tile and turns taps into selection. SetItem paints the tile and, when the
 * item is a different one, Follow moves the listeners over to it, so equipping or upgrading
 * repaints the tile without another call. A pointer release stores how far the finger travelled,
 * and the click handler uses that distance to accept or drop the tap. InitializeProperties must
 * run before SetItem, which takes the rarity frame from those properties.
 */
#include "game/rewards/wardrobe/InventoryItemUI.hpp"

#include <fmt/format.h>

#include "engine/core/EnumName.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/LevelText.hpp"

namespace brindle {
namespace {

constexpr float kTileAppearSeconds = 0.3F;
/// A release this far from its press, in screen units, was a scroll of the grid rather than a tap.
constexpr float kMinSelectionDistance = 5;

}  // namespace

void InventoryItemUI::Describe(Fields& fields) {
    fields.Optional("onSelect", onSelect);
    fields.Optional("onDeselect", onDeselect);
    fields.Required("button", button);
    fields.Required("frameImage", frameImage);
    fields.Required("iconImage", iconImage);
    fields.Required("rarityText", rarityText);
    fields.Required("equipLabelGroup", equipLabelGroup);
    fields.Required("levelText", levelText);
    fields.Required("itemGroup", itemGroup);
}

InventoryItemUI& InventoryItemUI::InitializeProperties(const InventoryGlobalProperties& properties) {
    _globalProperties = &properties;
    return *this;
}

void InventoryItemUI::SetItem(InventoryItem& item) {
    // Dealing the same item again repaints the tile but keeps its listeners, so they do not pile
    // up.
    if (AssignedItem() != &item) Follow(item);
    const InventoryItemDefinitionSO& definition = item.Definition();
    ShowEquipped(item.IsEquipped());
    frameImage->SetSprite(_globalProperties->GetFrameByRarity(definition.rarity));
    iconImage->SetSprite(definition.itemSprite);
    rarityText->SetText(EnumName(definition.rarity));
    levelText->SetText(LevelText(item.CurrentLevel()));
}

void InventoryItemUI::Follow(InventoryItem& item) {
    // Without this the previous item would go on writing its level and equipped state over the new
    // one's.
    _whileAssigned.End();
    _assignedItem = &item;
    Self().SetName(" UI -- " + item.Definition().displayName);
    item.OnEquipped.Add(_whileAssigned, [this](bool isEquipped) { ShowEquipped(isEquipped); });
    item.OnUpgraded.Add(_whileAssigned,
                        [this, &item] { levelText->SetText(LevelText(item.CurrentLevel())); });
}

void InventoryItemUI::ShowEquipped(bool isEquipped) const {
    equipLabelGroup->SetAlpha(isEquipped ? 1 : 0);
}

void InventoryItemUI::OnPointerUp(const PointerData& pointer) {
    _releaseDistance = glm::distance(Input::FeltPosition(), pointer.pressPosition);
}

void InventoryItemUI::OnTapped() {
    // A release 4 units away selects, one at exactly 5 does not. The distance goes back to 0 so
    // that an old scroll cannot block a later click from code.
    if (std::exchange(_releaseDistance, 0.0F) < kMinSelectionDistance) Select();
}

void InventoryItemUI::Select() {
    if (!_canSelect || !_assignedItem) return;
    // Flipped before the event, because listeners read IsSelected to learn which way the tap went.
    _isSelected = !_isSelected;
    OnClickedItemUI.Raise(*this);
    (_isSelected ? onSelect : onDeselect).Raise();
}

// Raises onDeselect but not OnClickedItemUI, so the upgrade screen keeps its list of picked items
// when it makes the tiles passive.
void InventoryItemUI::SetPassive() {
    _canSelect = false;
    _isSelected = false;
    onDeselect.Raise();
}

void InventoryItemUI::AppearTween() {
    _tween.Stop();
    Self().SetLocalScale(Vec3(0));
    _tween = Tween::Scale(*this, 1, kTileAppearSeconds).Eased(Ease::OutBack);
}

}  // namespace brindle
