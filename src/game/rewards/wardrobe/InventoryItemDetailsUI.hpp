#pragma once

#include <functional>

#include "game/foundation/views/PopupScaleEffect.hpp"
#include "game/rewards/wardrobe/InventoryItemUpgradeUI.hpp"
#include "game/rewards/wardrobe/StatView.hpp"

namespace brindle {

struct InventoryItemDetailsProperties {
    Ref<InventoryItem> item;
    Sprite frame;
    std::function<void(InventoryItem&)> equipAction;
    std::function<void(InventoryItem&)> unequipAction;
};

/// The popup about one item: its bonuses, and the buttons that equip, unequip and upgrade it.
class InventoryItemDetailsUI final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _popup = PopupScaleEffect(*containerBG); }
    void Show() override;

    void InitializeItemDetailsUI(InventoryItemDetailsProperties properties);
    InventoryItemUpgradeUI& UpgradeUI() const { return *upgradeUI; }
    void SetEquipButton() const;
    void SetUnequipButton() const;

private:
    void Wire(Button& button, std::function<void(InventoryItem&)> action);
    void ShowEquipped(bool isEquipped) const;
    void UpdateStats() const;
    void OnUpgrade(InventoryItem& item) const;

    Ref<InventoryItemUpgradeUI> upgradeUI;
    TemplateOf<InventoryItemStatContainer> statContainerPrefab;
    Ref<Object> statContainerParent;
    Ref<Object> containerBG;
    ItemHeader header;
    Ref<Button> equipButton;
    Ref<Button> unequipButton;
    Ref<Button> upgradeButton;

    InventoryItemDetailsProperties _properties;
    /// Owns the listeners of the item and the buttons, until another item is shown.
    Span _whilePresenting{*this};
    PopupScaleEffect _popup;
};

}  // namespace brindle
