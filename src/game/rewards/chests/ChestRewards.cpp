/*
 * Turns items and cards into chest rewards by filling in what their tiles show. The looks are
 * fixed when a reward is built, while the item, inventory or card is held by reference for the
 * later grant.
 */
#include "game/rewards/chests/ChestRewards.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void ChestRewardUIData::Describe(Fields& fields) {
    fields.Optional("bg", bg);
    fields.Optional("sprite", sprite);
    fields.Optional("amount", amount);
    fields.Optional("name", name);
    fields.Optional("rarity", rarity);
}

// The definition and the inventory must outlive the reward, which keeps only references to them.
InventoryItemChestReward::InventoryItemChestReward(const InventoryItemDefinitionSO& itemDefinition,
                                                   Inventory& inventory)
    : BaseChestReward({.bg = Inventory::Properties().GetFrameByRarity(itemDefinition.rarity),
                       .sprite = itemDefinition.itemSprite,
                       .name = itemDefinition.displayName,
                       .rarity = std::string(EnumName(itemDefinition.rarity))}),
      _itemDefinition(itemDefinition),
      _inventory(inventory) {}

// The rank supplies both the frame and the text shown as the rarity.
CardChestReward::CardChestReward(CardDatabase& data, const GameRankDataBase& ranks)
    : BaseChestReward({.bg = ranks.GetChestRankBg(data.gameRank),
                       .sprite = data.Icon(),
                       .name = data.Name(),
                       .rarity = ranks.GetRankName(data.gameRank)}),
      _data(data) {}

}  // namespace brindle
