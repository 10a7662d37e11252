/*
 * Reads the table of ranks and answers lookups by copying out a row.
 */
#include "game/rewards/cards/GameRankDataBase.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void RankData::Describe(Fields& fields) {
    fields.Required("rankName", rankName);
    fields.Required("rankBg", rankBg);
    fields.Required("rankBanner", rankBanner);
    fields.Required("chestRankBg", chestRankBg);
    fields.Required("rankColor", rankColor);
}

void GameRankDataBase::Describe(Fields& fields) {
    fields.Required("RankTypeDictionary", RankTypeDictionary);
}

RankData GameRankDataBase::GetRank(GameRank rank) const {
    // A lookup must leave the table as it is; operator[] would insert a row and cannot be called
    // in a const method.
    const auto row = RankTypeDictionary.find(rank);
    return row == RankTypeDictionary.end() ? RankData() : row->second;
}

}  // namespace brindle
