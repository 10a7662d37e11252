/*
 * Maps card ranks to their names, pictures and color. The narrower getters go through GetRank, so
 * they share its answer for a rank without a row.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

// The map sorts its rows by the order written here, in which Uncommon comes before Common.
enum class GameRank { Uncommon, Common, Rare, Epic, Legendary };

struct RankData {
    std::string rankName;
    Sprite rankBg;
    Sprite rankBanner;
    Sprite chestRankBg;
    Color rankColor;

    void Describe(Fields& fields);
};

/// The names and pictures of the cards' ranks. A rank without a row has empty ones.
class GameRankDataBase final : public Asset {
public:
    void Describe(Fields& fields) override;

    // Returns a copy, so a caller's result does not follow later changes to the table.
    RankData GetRank(GameRank rank) const;
    std::string GetRankName(GameRank rank) const { return GetRank(rank).rankName; }
    Sprite GetRankBg(GameRank rank) const { return GetRank(rank).rankBg; }
    Sprite GetRankBanner(GameRank rank) const { return GetRank(rank).rankBanner; }
    Sprite GetChestRankBg(GameRank rank) const { return GetRank(rank).chestRankBg; }

private:
    std::map<GameRank, RankData> RankTypeDictionary;
};

}  // namespace brindle
