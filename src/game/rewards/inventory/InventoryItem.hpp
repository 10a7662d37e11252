#pragma once

#include "engine/core/Event.hpp"
#include "game/foundation/levels/LevelSystem.hpp"
#include "game/rewards/inventory/InventoryItemDefinitionSO.hpp"

namespace brindle {

/// One piece of equipment that the player owns, with its own level and its own copy of the bonuses.
class InventoryItem final : public Owner, public IStatSource {
public:
    static constexpr int kMaxLevel = 20;

    /// With true when it enters its slot, and false when it leaves.
    Event<bool> OnEquipped;
    Event<> OnUpgraded;

    explicit InventoryItem(const InventoryItemDefinitionSO& definition);

    const InventoryItemDefinitionSO& Definition() const { return _definition; }
    bool IsEquipped() const { return _isEquipped; }
    /// For its slot.
    void Equip() { SetEquipped(true); }
    void Unequip() { SetEquipped(false); }

    LevelSystem& GetLevelSystem() { return _levelSystem; }
    int CurrentLevel() const { return _levelSystem.Level(); }
    int CurrentExperience() const { return _levelSystem.Experience(); }
    void AddXP(int amount);

    const std::vector<InventoryItemStatModifier>& StatModifiers() const { return _statModifiers; }
    /// The definition's bonus and the item's own; null when it has none to that stat.
    const InventoryItemStatModifier* GetPersistentStatModifier(std::string_view statName) const;
    const InventoryItemStatModifier* GetInstanceStatModifier(std::string_view statName) const;

    /// The item's own profit bonus.
    float UpgradeProfit() const { return _statModifiers[_profitIndex].modifyValue; }
    void SetUpgradeProfit(float value) { _statModifiers[_profitIndex].modifyValue = value; }
    /// What it would be with that share of the definition's bonus added.
    float GetTargetProfitValue(float percentage) const;
    void UpgradeProfitValue(float percentage) { SetUpgradeProfit(GetTargetProfitValue(percentage)); }

private:
    void SetEquipped(bool isEquipped);

    const InventoryItemDefinitionSO& _definition;
    std::vector<InventoryItemStatModifier> _statModifiers;
    std::size_t _profitIndex;
    LevelSystem _levelSystem;
    bool _isEquipped = false;
};

/// Holds the equipped item of one type.
class EquipmentSlot {
public:
    Event<InventoryItem&> OnItemEquipped;
    Event<> OnItemRemoved;

    explicit EquipmentSlot(EInventoryItemType slotType) : _slotType(slotType) {}

    EInventoryItemType SlotType() const { return _slotType; }
    InventoryItem* Item() const { return _item.Get(); }
    bool HasItem() const { return Item() != nullptr; }

    /// Ignores an item of another type.
    void EquipItemToSlot(InventoryItem& item);
    /// There must be an item.
    InventoryItem& RemoveItemFromSlot();

private:
    EInventoryItemType _slotType;
    Ref<InventoryItem> _item;
};

}  // namespace brindle
