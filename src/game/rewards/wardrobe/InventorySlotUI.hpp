#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// Shows what is in one equipment slot, or the type that belongs there.
class InventorySlotUI final : public Component {
public:
    /// With whether the slot holds an item.
    static inline Event<bool, EInventoryItemType> OnSlotClicked;

    void Describe(Fields& fields) override;

    void InitializeSlot(EquipmentSlot& slot, const InventoryGlobalProperties& properties);
    InventoryItem* GetSlotItem() const { return _slot->Item(); }

private:
    void ShowItem(InventoryItem& item);
    void ShowEmpty();

    Ref<Button> button;
    Ref<Image> slotItemImage;
    Ref<Image> slotDefaultTypeImage;
    Ref<Image> slotItemIconImage;
    Ref<Text> levelText;

    EquipmentSlot* _slot = nullptr;
    const InventoryGlobalProperties* _properties = nullptr;
    Span _whileFilled{*this};
};

}  // namespace brindle
