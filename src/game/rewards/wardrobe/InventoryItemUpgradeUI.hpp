#pragma once

#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "game/foundation/views/View.hpp"
#include "game/rewards/wardrobe/InventoryItemUI.hpp"
#include "game/rewards/wardrobe/ItemHeader.hpp"

namespace brindle {

/// One selected tile, and what its item is worth.
struct ItemUpgradeContext {
    Ref<InventoryItemUI> SelectedItemUI;
    Ref<InventoryItem> SelectedItem;
    int experience = 0;
};

/// Feeds items into another of their type. They leave the inventory at the tap and their gain follows the
/// animation, so whatever cuts that short applies the gain at once.
class InventoryItemUpgradeUI final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void Start() override;
    void OnPause(bool /*paused*/) override { FinishFeeding(); }
    void OnQuit() override { ApplyGain(); }
    void Hide() override;

    void Initialize(InventoryItem& item);
    /// What the selection is worth.
    int CurrentExperience() const;
    /// The levels that the selection would gain.
    int GetPotentialLevel() const;
    /// The share of the item's first profit bonus that they would add.
    float GetTotalProfitPercentage() const;

private:
    LevelSystem Preview() const;
    /// The name, frame and icon of the item being upgraded.
    void UpdateUI() const;
    void ClearTiles();
    void OnItemClicked(InventoryItemUI& tile);
    void SetSelectedText() const;
    void SetLevelTexts();

    void OnUpgradeButtonClicked();
    Routine Feed();
    void Swallow(InventoryItemUI& tile);
    void PunchFrame();
    void FinishFeeding();
    void ApplyGain();

    InventoryGlobalProperties* globalProperties = nullptr;
    TemplateOf<InventoryItemUI> itemUIPrefab;
    Ref<Object> itemParent;
    /// Says why the list is empty, when there is nothing of the item's kind to feed it.
    Ref<Object> emptyNote;
    ItemHeader header;
    Ref<Button> upgradeButton;
    Ref<Text> selectedText;
    Ref<Image> xpImageFill;
    Ref<Text> potentialLevelText;
    Ref<Text> xpText;
    Color plainColor;
    Color gainColor;
    Ref<AudioSource> fedSound;

    Inventory* _inventory = nullptr;
    Ref<InventoryItem> _upgradingItem;
    std::vector<Ref<InventoryItemUI>> _itemUIs;
    std::vector<ItemUpgradeContext> _selectedItems;
    bool _isFeeding = false;
    RoutineHandle _feeding;
    Tween _fill;
    Tween _punch;
};

}  // namespace brindle
