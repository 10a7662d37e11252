#pragma once

#include "engine/core/Event.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"
#include "game/rewards/cards/GameRankDataBase.hpp"

namespace brindle {

/// What the cards of rangers and vehicles share. A card stays unlocked and levelled from town to town.
class CardDatabase : public SavableDataContainer {
public:
    /// A stored level is held to this, which keeps the values that follow from it within an `int`.
    static constexpr int kHighestLevel = 100'000;

    GameRank gameRank = GameRank::Common;

    /// The garage puts its actions here, for the buttons of the details panel.
    Event<> Upgrade;
    Event<> Equip;
    /// Raised by the garage.
    Event<> OnUpgraded;

    void Describe(Fields& fields) override;

    virtual Sprite Icon() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void SetUnlock() = 0;
};

}  // namespace brindle
