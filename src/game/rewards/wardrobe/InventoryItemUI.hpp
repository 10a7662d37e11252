#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// The tile of an item, which it follows until it is given another. Each tap toggles its selection; a finger
/// that moved on the way, as when scrolling the grid, selects nothing.
class InventoryItemUI final : public Component, public IPointerUpHandler {
public:
    /// After a tap has toggled the tile.
    Event<InventoryItemUI&> OnClickedItemUI;

    void Describe(Fields& fields) override;
    void OnCreate() override { button->OnClick.Add(this, &InventoryItemUI::OnTapped); }
    void OnPointerUp(const PointerData& pointer) override;

    InventoryItemUI& InitializeProperties(const InventoryGlobalProperties& properties);
    void SetItem(InventoryItem& item);
    /// Null once the item has left the inventory.
    InventoryItem* AssignedItem() const { return _assignedItem.Get(); }

    bool IsSelected() const { return _isSelected; }
    void SetCanSelect(bool canSelect) { _canSelect = canSelect; }
    void Select();
    /// Deselects it for good.
    void SetPassive();

    void AppearTween();
    void Fade(float alpha) const { itemGroup->SetAlpha(alpha); }

private:
    void OnTapped();
    void Follow(InventoryItem& item);
    void ShowEquipped(bool isEquipped) const;

    Event<> onSelect;
    Event<> onDeselect;
    Ref<Button> button;
    Ref<Image> frameImage;
    Ref<Image> iconImage;
    Ref<Text> rarityText;
    Ref<CanvasGroup> equipLabelGroup;
    Ref<Text> levelText;
    Ref<CanvasGroup> itemGroup;

    const InventoryGlobalProperties* _globalProperties = nullptr;
    Ref<InventoryItem> _assignedItem;
    Span _whileAssigned{*this};
    bool _isSelected = false;
    bool _canSelect = true;
    /// Of the latest release, from where the finger came down; 0 for a click from code.
    float _releaseDistance = 0;
    Tween _tween;
};

}  // namespace brindle
