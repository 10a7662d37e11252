/*
 * Mirrors one equipment slot, switching between a filled and an empty look. InitializeSlot paints
 * the present state and then listens to the slot, so equipping leads to ShowItem and removal to
 * ShowEmpty. While filled, it also follows the item's upgrades to keep the level current.
 */
#include "game/rewards/wardrobe/InventorySlotUI.hpp"

#include <fmt/format.h>

#include "engine/core/EnumName.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/LevelText.hpp"

namespace brindle {

void InventorySlotUI::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("slotItemImage", slotItemImage);
    fields.Required("slotDefaultTypeImage", slotDefaultTypeImage);
    fields.Required("slotItemIconImage", slotItemIconImage);
    fields.Required("levelText", levelText);
}

void InventorySlotUI::InitializeSlot(EquipmentSlot& slot, const InventoryGlobalProperties& properties) {
    _slot = &slot;
    _properties = &properties;
    Self().SetName(fmt::format("{}Slot", EnumName(slot.SlotType())));
    slotDefaultTypeImage->SetSprite(properties.GetCategoryIconByType(slot.SlotType()));
    // Starts from the empty look, so that a slot with no item hides both item images.
    ShowEmpty();
    if (slot.HasItem()) ShowItem(*slot.Item());
    slot.OnItemEquipped.Add(this, &InventorySlotUI::ShowItem);
    slot.OnItemRemoved.Add(this, &InventorySlotUI::ShowEmpty);
    // The slot is asked at the moment of the click, so listeners get its present state.
    button->OnClick.Add(*this, [&slot] { OnSlotClicked.Raise(slot.HasItem(), slot.SlotType()); });
}

void InventorySlotUI::ShowItem(InventoryItem& item) {
    levelText->SetText(LevelText(item.CurrentLevel()));
    slotItemImage->SetSprite(_properties->GetFrameByRarity(item.Definition().rarity));
    slotItemIconImage->SetSprite(item.Definition().itemSprite);
    slotItemImage->SetActive(true);
    slotItemIconImage->SetActive(true);
    item.OnUpgraded.Add(_whileFilled, [this, &item] { levelText->SetText(LevelText(item.CurrentLevel())); });
}

void InventorySlotUI::ShowEmpty() {
    // Otherwise a later upgrade of the removed item would write its level onto the empty slot.
    _whileFilled.End();
    levelText->SetText("");
    slotItemImage->SetActive(false);
    slotItemIconImage->SetActive(false);
}

}  // namespace brindle
