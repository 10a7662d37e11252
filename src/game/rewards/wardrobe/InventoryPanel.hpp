#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.hpp"
#include "game/foundation/stats/Stat.hpp"
#include "game/foundation/views/UIPanelManager.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/inventory/CharacterAvatar.hpp"
#include "game/rewards/wardrobe/InventoryCategory.hpp"
#include "game/rewards/wardrobe/InventoryItemDetailsUI.hpp"
#include "game/rewards/wardrobe/InventorySlotUI.hpp"

namespace brindle {

/// The page on which the player browses and equips items, beside the hero and its stats. It keeps one tile
/// for each item, and deals the items out to them afresh whenever their order may have changed.
class InventoryPanel final : public PanelView, public IInventoryFilterer {
public:
    void Describe(Fields& fields) override;
    void Construct(Inventory& inventory, InventoryGlobalProperties& globalProperties,
                   IViewController& viewController, IFeedbackPlayer& feedbackPlayer);
    void Start() override;
    void Show() override;
    void Hide() override;

    void FilterItemsByType(EInventoryItemType type, bool forceFilter, bool animate) override;
    /// For each town, with its hero's stats; the rows follow them from then on.
    void InitializeStatsOnPlayer(const std::vector<Stat*>& stats);

private:
    void CreateSlots();
    void CreateCategories();
    void CreateItemUI(InventoryItem& item);
    void OnItemAdded(InventoryItem& item);
    void RemoveItemUI(InventoryItem& item);
    void SetNotification(const InventoryItem& item) const;

    void Refilter() { FilterItemsByType(_currentCategoryType, true, false); }
    void SetCategory(EInventoryItemType type);
    void FilterByOrder(bool animate) const;
    /// Back to the top of the list.
    void ResetScrollRect() const;
    bool CanShowInInventory(const InventoryItem& item) const {
        return item.Definition().type == _currentCategoryType;
    }
    InventoryCategory& GetCategory(EInventoryItemType type) const { return *_categoryButtons.at(type); }
    InventorySlotUI& GetSlot(EInventoryItemType type) const { return *_equipmentSlots.at(type); }

    void OnInventoryItemClicked(InventoryItemUI& tile) { OpenDetails(*tile.AssignedItem()); }
    void OnInventorySlotClicked(bool hasItem, EInventoryItemType type);
    void OpenDetails(InventoryItem& item);
    void SetAvatarShown(bool isShown) const;

    Ref<Object> itemCollectionParent;
    Ref<Object> categoryLayoutParent;
    Ref<Object> slotLayoutParent;
    EInventoryItemType defaultCategoryType = EInventoryItemType::Hat;
    Ref<InventoryItemDetailsUI> detailsUI;
    std::vector<Ref<Object>> avatarObjects;
    Ref<CharacterAvatar> avatar;
    TemplateOf<InventoryItemStatContainer> statContainerPrefab;
    Ref<ScrollView> scrollRect;
    Ref<Object> buttonRedDot;
    Ref<StatView> statView;

    Inventory* _inventory = nullptr;
    InventoryGlobalProperties* _globalProperties = nullptr;
    IViewController* _viewController = nullptr;
    IFeedbackPlayer* _feedbackPlayer = nullptr;
    EInventoryItemType _currentCategoryType = EInventoryItemType::Hat;
    std::vector<Ref<InventoryItemUI>> _activeUIItems;
    std::map<EInventoryItemType, Ref<InventoryCategory>> _categoryButtons;
    std::map<EInventoryItemType, Ref<InventorySlotUI>> _equipmentSlots;
};

}  // namespace brindle
