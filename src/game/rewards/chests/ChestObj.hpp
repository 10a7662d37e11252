#pragma once

#include "game/rewards/chests/ChestData.hpp"
#include "game/rewards/chests/ChestRewards.hpp"

namespace brindle {

/// Which card comes with the hunt's chest.
enum class ChestRewardType { None, Ranger, Vehicle, Item };

/// An amount of a currency in a chest; the amount shown is the amount granted.
struct ResourceChestRewardUIData {
    ChestRewardUIData chestRewardUIData;
    ResourceSO* resource = nullptr;

    void Describe(Fields& fields);
};

/// The hunt's chest: some of a currency, and a card that is still locked. When a card is due and none is
/// left, there is no chest.
class ChestObj final : public Component {
public:
    void Describe(Fields& fields) override;

    void ChestWin() const { ChestOpen(ChestRewardType::Ranger); }
    void ChestFail() const { ChestOpen(ChestRewardType::None); }
    void InitHack(ChestRewardType kind) const { ChestOpen(kind); }

private:
    void ChestOpen(ChestRewardType kind) const;

    ChestData* chest = nullptr;
    ResourceChestRewardUIData resourceChestReward;
    std::vector<CardDatabase*> rangerCardDatabases;
    std::vector<CardDatabase*> vehicleRangerCardDatabases;
    GameRankDataBase* gameRankDataBase = nullptr;
};

/// For trying out a chest's looks: `GiveChest` opens it with two small rewards.
class TestChestReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void GiveChest() const;

private:
    ChestData* chestData = nullptr;
    ResourceChestRewardUIData reward;
};

}  // namespace brindle
