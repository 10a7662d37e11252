/*
 * Owns the player's items, moves them in and out of one slot per type, and saves and loads them.
 * Changes go through Announce, which raises the specific event and then the general one. Loading
 * uses the same AddItem and EquipItemToSlot as play does, so listeners hear of restored items too.
 */
#include "game/rewards/inventory/Inventory.hpp"

#include <tuple>

#include "engine/core/Log.hpp"
#include "engine/scene/Library.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

constexpr std::string_view kInventorySaveKey = "inventory";
constexpr std::string_view kInventoryItemPath = "resources/Inventory Items";

// SaveInventory fills this by position, so the order of the members matters: swapping the two
// integers would still compile but mix up level and experience.
struct InventoryItemPersistentData {
    bool IsEquipped = false;
    int CurrentLevel = 0;
    int CurrentXP = 0;
    std::string Id;
    float UpgradeProfit = 0;

    void ListSaved(SavedMembers& members) {
        members.Add("IsEquipped", IsEquipped);
        members.Add("CurrentLevel", CurrentLevel);
        members.Add("CurrentXP", CurrentXP);
        members.Add("Id", Id);
        members.Add("UpgradeProfit", UpgradeProfit);
    }
};

// Saved numbers are brought into range: a level of 0 becomes 1, one above the maximum becomes the
// maximum, and negative experience becomes 0. The profit is taken as it is.
std::unique_ptr<InventoryItem> RestoreItem(const InventoryItemDefinitionSO& definition,
                                           const InventoryItemPersistentData& record) {
    auto item = std::make_unique<InventoryItem>(definition);
    item->GetLevelSystem().SetLevel(std::clamp(record.CurrentLevel, 1, InventoryItem::kMaxLevel));
    item->GetLevelSystem().SetExperience(std::max(record.CurrentXP, 0));
    item->SetUpgradeProfit(record.UpgradeProfit);
    return item;
}

}  // namespace

Inventory::Inventory(const InventoryGlobalProperties& properties) {
    *_properties = &properties;
    // Reads the properties set just above, so it must come second. A type that gets no slot here
    // makes the `at` calls below throw.
    for (const EInventoryItemType type : GetExistingCategories()) _equipmentSlots.try_emplace(type, type);
}

InventoryItemLevelStrategy Inventory::GetItemLevelStrategy(EInventoryItemRarity rarity) {
    return {rarity, InventoryItem::kMaxLevel, GetUpgradeDatabase()};
}

std::vector<InventoryItemDefinitionSO*> Inventory::GetAllExistingItems() {
    return Library::LoadAll<InventoryItemDefinitionSO>(kInventoryItemPath);
}

InventoryItemDefinitionSO& Inventory::LoadDefinition(std::string_view name) {
    return Library::Load<InventoryItemDefinitionSO>(fmt::format("{}/{}", kInventoryItemPath, name));
}

std::vector<InventoryItem*> Inventory::Items() const {
    std::vector<InventoryItem*> items;
    items.reserve(_items.size());
    for (const auto& item : _items) items.push_back(item.get());
    return items;
}

std::vector<InventoryItem*> Inventory::GetItemsByType(EInventoryItemType type) const {
    std::vector<InventoryItem*> items = Items();
    std::erase_if(items, [type](const InventoryItem* item) { return item->Definition().type != type; });
    return items;
}

// Tuples compare from left to right, so a worn item of level 1 precedes an unworn one of any
// rarity and level. Full ties keep their incoming order.
std::vector<InventoryItem*> Inventory::GetOrderedItemsByRarity(std::vector<InventoryItem*> items) {
    const auto worth = [](const InventoryItem* item) {
        return std::tuple(item->IsEquipped(), item->Definition().rarity, item->CurrentLevel());
    };
    std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) { return worth(a) > worth(b); });
    return items;
}

InventoryItem& Inventory::AddItem(std::unique_ptr<InventoryItem> item) {
    InventoryItem& added = *_items.emplace_back(std::move(item));
    Announce(OnItemAdded, added);
    return added;
}

InventoryItem& Inventory::AddItem(const InventoryItemDefinitionSO& definition) {
    return AddItem(std::make_unique<InventoryItem>(definition));
}

// A worn item leaves its slot first, so listeners hear of that while it is still in the list. An
// item that is not held ends the call without OnItemRemoved.
void Inventory::RemoveItem(InventoryItem& item) {
    if (item.IsEquipped()) RemoveItemFromSlot(item.Definition().type);
    const auto held =
        std::find_if(_items.begin(), _items.end(), [&](const auto& own) { return own.get() == &item; });
    if (held == _items.end()) return;
    // Keeps the item alive until the handlers have run, though it has already left the list.
    const std::unique_ptr<InventoryItem> removed = std::move(*held);
    _items.erase(held);
    Announce(OnItemRemoved, item);
}

// Replacing a worn item raises four events: unequipped, updated, equipped, updated.
void Inventory::EquipItemToSlot(InventoryItem& item) {
    EquipmentSlot& slot = _equipmentSlots.at(item.Definition().type);
    if (slot.HasItem()) RemoveItemFromSlot(slot.SlotType());
    slot.EquipItemToSlot(item);
    Announce(OnItemEquipped, item);
}

InventoryItem& Inventory::RemoveItemFromSlot(EInventoryItemType type) {
    InventoryItem& item = _equipmentSlots.at(type).RemoveItemFromSlot();
    Announce(OnItemUnequipped, item);
    return item;
}

void Inventory::Announce(const Event<InventoryItem&>& change, InventoryItem& item) const {
    change.Raise(item);
    OnInventoryUpdated.Raise();
}

void Inventory::SaveInventory() {
    std::vector<InventoryItemPersistentData> records;
    records.reserve(_items.size());
    for (const auto& item : _items) {
        records.push_back({item->IsEquipped(), item->CurrentLevel(), item->CurrentExperience(),
                           item->Definition().id, item->UpgradeProfit()});
    }
    BrindleSave::Save(records, kInventorySaveKey);
}

// Adds to what is already held. A record whose ID has no definition is logged and skipped. If two
// records of one type are marked equipped, the later one ends up worn.
void Inventory::LoadInventory() {
    // The keys are views of the definitions' own IDs, which must stay put while the map is used.
    std::map<std::string_view, const InventoryItemDefinitionSO*> definitions;
    for (const InventoryItemDefinitionSO* definition : GetAllExistingItems())
        definitions[definition->id] = definition;

    for (const auto& record :
         BrindleSave::Load(kInventorySaveKey, std::vector<InventoryItemPersistentData>())) {
        const auto definition = definitions.find(record.Id);
        if (definition == definitions.end()) {
            Log::Warning("Definition with ID {} not found.", record.Id);
            continue;
        }
        InventoryItem& item = AddItem(RestoreItem(*definition->second, record));
        if (record.IsEquipped) EquipItemToSlot(item);
    }
}

}  // namespace brindle
