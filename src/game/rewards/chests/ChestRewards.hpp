#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/rewards/cards/CardDatabase.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// What the chest screen shows for one reward.
struct ChestRewardUIData {
    /// Without one, the tile has no frame.
    Sprite bg{};
    Sprite sprite{};
    /// Shown when there is no name, if above 0.
    int amount = 1;
    std::string name{};
    /// The rarity or rank that the player reads beside the name, if it has one.
    std::string rarity{};

    void Describe(Fields& fields);
};

class IChestReward {
public:
    virtual ~IChestReward() = default;

    virtual void GiveReward() const = 0;
    virtual const ChestRewardUIData& GetRewardUIData() const = 0;
};

using ChestRewards = std::vector<std::shared_ptr<const IChestReward>>;

class BaseChestReward : public IChestReward {
public:
    explicit BaseChestReward(ChestRewardUIData display) : _chestRewardUIData(std::move(display)) {}

    const ChestRewardUIData& GetRewardUIData() const override { return _chestRewardUIData; }

private:
    ChestRewardUIData _chestRewardUIData;
};

/// A new item, shown in the frame of its rarity.
class InventoryItemChestReward final : public BaseChestReward {
public:
    InventoryItemChestReward(const InventoryItemDefinitionSO& itemDefinition, Inventory& inventory);

    void GiveReward() const override { _inventory.AddItem(_itemDefinition); }

private:
    const InventoryItemDefinitionSO& _itemDefinition;
    Inventory& _inventory;
};

class ResourceChestReward final : public BaseChestReward {
public:
    ResourceChestReward(ChestRewardUIData display, ResourceSO& resource, int amount)
        : BaseChestReward(std::move(display)), _resource(resource), _amount(amount) {}

    void GiveReward() const override { _resource.Increase(_amount); }

private:
    ResourceSO& _resource;
    int _amount;
};

/// Unlocks the card of a ranger or a vehicle, shown in the frame of its rank.
class CardChestReward final : public BaseChestReward {
public:
    CardChestReward(CardDatabase& data, const GameRankDataBase& ranks);

    void GiveReward() const override { _data.SetUnlock(); }

private:
    CardDatabase& _data;
};

using RangerCardChestReward = CardChestReward;
using VehicleCardChestReward = CardChestReward;

}  // namespace brindle
