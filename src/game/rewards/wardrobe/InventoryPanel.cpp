/*
 * Keeps the item tiles, category tabs, equipment slots and hero stat rows in step with the
 * inventory. Start builds the widgets from what the inventory holds and then listens for items
 * that come and go. Changes pass through FilterItemsByType, which switches the tab, deals the
 * ordered items out to the tiles and scrolls to the top. A tap on a tile or a filled slot opens
 * the details popup, whose equip and unequip actions change the inventory and filter again.
 * Construct must run before Start.
 */
#include "game/rewards/wardrobe/InventoryPanel.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/stats/StatDefinition.hpp"
#include "game/rewards/wardrobe/CharacterRotator.hpp"

namespace brindle {
namespace {

void ShowHeroStat(const InventoryItemStatContainer& row, const Stat& stat) {
    const StatDefinition& definition = stat.Definition();
    // A value of 12.34 reads "12.3%" for a percentage stat and "12.3" for another; the value is
    // not scaled by 100.
    const std::string value =
        fmt::format("{:.1f}{}", stat.Value(), definition.IsBasePercentageStat() ? "%" : "");
    row.SetStatContainer(definition.DisplayName(), value, definition.Icon());
}

}  // namespace

void InventoryPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("itemCollectionParent", itemCollectionParent);
    fields.Required("categoryLayoutParent", categoryLayoutParent);
    fields.Required("slotLayoutParent", slotLayoutParent);
    fields.Required("defaultCategoryType", defaultCategoryType);
    fields.Required("detailsUI", detailsUI);
    fields.Required("avatarObjects", avatarObjects);
    fields.Required("avatar", avatar);
    fields.Required("statContainerPrefab", statContainerPrefab);
    fields.Required("scrollRect", scrollRect);
    fields.Required("buttonRedDot", buttonRedDot);
    fields.Required("statView", statView);
}

void InventoryPanel::Construct(Inventory& inventory, InventoryGlobalProperties& globalProperties,
                               IViewController& viewController, IFeedbackPlayer& feedbackPlayer) {
    _inventory = &inventory;
    _globalProperties = &globalProperties;
    _viewController = &viewController;
    _feedbackPlayer = &feedbackPlayer;
}

void InventoryPanel::Start() {
    Log::Info("Initializing Inventory Panel");
    avatar->Initialize(*_inventory);
    _currentCategoryType = defaultCategoryType;
    CreateSlots();
    CreateCategories();
    for (InventoryItem* item : _inventory->Items()) CreateItemUI(*item);
    Refilter();

    // Listening starts once the tiles, tabs and slots exist, because the handlers look them up.
    _inventory->OnItemAdded.Add(this, &InventoryPanel::OnItemAdded);
    _inventory->OnItemRemoved.Add(this, &InventoryPanel::RemoveItemUI);
    // The event is static and shared by the slots, so one subscription serves them all.
    InventorySlotUI::OnSlotClicked.Add(this, &InventoryPanel::OnInventorySlotClicked);
}

void InventoryPanel::CreateSlots() {
    for (const EInventoryItemType type : Inventory::GetExistingCategories()) {
        InventorySlotUI& slot = _globalProperties->SlotPrefab().Instantiate(slotLayoutParent.Get());
        slot.InitializeSlot(_inventory->EquipmentSlots().at(type), *_globalProperties);
        _equipmentSlots[type] = &slot;
    }
}

void InventoryPanel::CreateCategories() {
    const TemplateOf<InventoryCategory>& tab = _globalProperties->CategoryPrefab();
    for (const EInventoryItemType type : Inventory::GetExistingCategories()) {
        _categoryButtons[type] =
            &tab.Instantiate(categoryLayoutParent.Get())
                 .InitializeCategory(type, *this, _globalProperties->GetCategoryIconByType(type))
                 .InitializeFeedbackPlayer(*_feedbackPlayer);
    }
    // The locked tab is given no category and stays out of _categoryButtons, so SetCategory never
    // selects it.
    tab.Instantiate(categoryLayoutParent.Get()).SetSprite(_globalProperties->LockedSprite());
}

void InventoryPanel::CreateItemUI(InventoryItem& item) {
    InventoryItemUI& tile = _globalProperties->ItemUIPrefab().Instantiate(itemCollectionParent.Get());
    tile.InitializeProperties(*_globalProperties).SetItem(item);
    tile.OnClickedItemUI.Add(this, &InventoryPanel::OnInventoryItemClicked);
    _activeUIItems.emplace_back(&tile);
}

void InventoryPanel::OnItemAdded(InventoryItem& item) {
    // The tile has to exist before Refilter, which takes one tile for each item in the inventory.
    CreateItemUI(item);
    Refilter();
    SetNotification(item);
}

void InventoryPanel::RemoveItemUI(InventoryItem& item) {
    const auto tile = std::find_if(_activeUIItems.begin(), _activeUIItems.end(),
                                   [&](const auto& each) { return each->AssignedItem() == &item; });
    (*tile)->Self().Destroy();
    // Refilter pairs tiles with items one to one, so the destroyed tile must be off the list by
    // then.
    _activeUIItems.erase(tile);
    Refilter();
}

void InventoryPanel::SetNotification(const InventoryItem& item) const {
    GetCategory(item.Definition().type).SetRedDot(true);
    buttonRedDot->SetActive(true);
}

void InventoryPanel::Show() {
    // Comes first because SetCategory, reached through the filter below, clears the tab's red dot
    // only while IsShown holds.
    PanelView::Show();
    _viewController->GetView<TopPanel>()->Hide();
    statView->Show();
    // Forced, since this category is already the current one and the call would otherwise return
    // at once.
    FilterItemsByType(_currentCategoryType, true, true);
    SetAvatarShown(true);
}

void InventoryPanel::Hide() {
    // Every panel that opens calls this, and may have hidden the top panel itself.
    if (!IsShown()) return;
    _viewController->GetView<TopPanel>()->Show();
    detailsUI->Hide();
    // Also applies the gain of a feeding that is still being animated, so leaving the page does
    // not lose it.
    detailsUI->UpgradeUI().Hide();
    statView->Hide();
    SetAvatarShown(false);
    PanelView::Hide();
}

void InventoryPanel::SetAvatarShown(bool isShown) const {
    // The avatar may have no rotator. Where it has one, its angles are reset on hiding as well as
    // on showing, so a turn does not carry over to the next visit.
    if (auto* rotator = avatar->Self().Find<CharacterRotator>()) {
        rotator->SetEnabled(isShown);
        rotator->ResetEulerAngles();
    }
    for (const Ref<Object>& object : avatarObjects) object->SetActive(isShown);
}

void InventoryPanel::FilterItemsByType(EInventoryItemType type, bool forceFilter, bool animate) {
    // Choosing the current tab again does nothing, and so keeps the scroll position. Refilter
    // forces its way past this because the items may have changed under the same tab.
    if (!forceFilter && type == _currentCategoryType) return;
    SetCategory(type);
    FilterByOrder(animate);
    ResetScrollRect();
}

void InventoryPanel::ResetScrollRect() const {
    // Momentum left over from a swipe would otherwise carry the list away from the top again.
    scrollRect->StopMovement();
    scrollRect->GetContent().SetAnchoredY(0);
}

void InventoryPanel::SetCategory(EInventoryItemType type) {
    // The old tab is deselected before the new one is selected. When both are the same, as in
    // Refilter, this order leaves it selected.
    GetCategory(std::exchange(_currentCategoryType, type)).Select(false);
    GetCategory(type).Select(true);
    // The tab whose items are on the screen has nothing new left to point at, tapped or not.
    if (IsShown()) GetCategory(type).SetRedDot(false);
}

// Walks the tiles and the ordered items side by side, so there must be at least as many tiles as
// items. Tiles keep their places and the items move: when a new item sorts first, the first tile
// takes it and the others each take the item of the tile before. Items of other types get tiles
// too, but inactive ones: with five items of which two are hats, the hat tab shows two tiles and
// hides three.
void InventoryPanel::FilterByOrder(bool animate) const {
    auto next = _activeUIItems.begin();
    for (InventoryItem* item : _inventory->GetOrderedItemsByRarity()) {
        InventoryItemUI& tile = **next++;
        const bool isShown = CanShowInInventory(*item);
        tile.SetItem(*item);
        tile.SetActive(isShown);
        if (isShown && animate) tile.AppearTween();
    }
}

void InventoryPanel::OnInventorySlotClicked(bool hasItem, EInventoryItemType type) {
    if (hasItem) return OpenDetails(*GetSlot(type).GetSlotItem());
    // An empty slot has no details to open, so the tap lists the items that would fit it.
    FilterItemsByType(type, true, false);
}

void InventoryPanel::OpenDetails(InventoryItem& item) {
    const auto equip = [this](InventoryItem& shown) {
        _inventory->EquipItemToSlot(shown);
        // The order of the items may have changed, so they are dealt out to the tiles again.
        Refilter();
    };
    const auto unequip = [this](InventoryItem& shown) {
        _inventory->RemoveItemFromSlot(shown.Definition().type);
        Refilter();
    };
    detailsUI->Show();
    detailsUI->InitializeItemDetailsUI(
        {&item, _globalProperties->GetFrameByRarity(item.Definition().rarity), equip, unequip});
}

void InventoryPanel::InitializeStatsOnPlayer(const std::vector<Stat*>& stats) {
    Object& rows = statView->StatContainerParent();
    // The rows of the hero shown before go first, or the new ones would be added below them.
    rows.DestroyChildren();
    for (Stat* stat : stats) {
        InventoryItemStatContainer& row = statContainerPrefab.Instantiate(&rows);
        ShowHeroStat(row, *stat);
        // Registered under the row rather than the panel, because the handler writes to that row.
        stat->OnValueChanged.Add(row, [&row, stat] { ShowHeroStat(row, *stat); });
    }
}

}  // namespace brindle
