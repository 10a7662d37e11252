/*
 * Buys products through the confirmation card and runs timed income boosts across restarts. A
 * purchase takes two steps, a request and a confirmation, and the tests change things in between.
 * Boosts are added directly, and their effect is read as the currency's income multiplier, which
 * is 1 without a boost.
 */
#include "engine/scene/Library.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/rewards/store/Products.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class StoreTest : public Stage {
protected:
    void Request(const std::string& product) {
        Library::Load<ProductData>("products/" + product).RequestBuy();
    }
    void Confirm() { Script("tap-within 1 Confirmation/Card/Body/Yes"); }
    static void Boost(std::string_view currency, int multiplier, int seconds) {
        The<RunningBoosts>().Add(TemporaryBoost({seconds, {&Currency(currency), multiplier}}));
    }
    static int Multiplier(std::string_view currency) { return Currency(currency).GetIncomeMultiplier(); }
};

TEST_F(StoreTest, OnlyTheLatestRequestIsBoughtAndOnlyIfItCanStillBePaid) {
    PlayAsVeteran();
    const BigAmount fuel = Currency("Fuel").Current();
    const int tickets = Library::Load<ProductData>("products/Tickets").productAmount;
    Currency("Gem").SetCurrent(1000);
    Request("Fuel");
    // Replaces the pending fuel request, so the one confirmation buys tickets and no fuel.
    Request("Tickets");
    Confirm();
    EXPECT_EQ(Currency("Fuel").Current(), fuel);
    EXPECT_EQ(Currency("Ticket").Current(), tickets);

    Request("Fuel");
    // The gems vanish between request and confirmation, so the price must be checked again on the
    // confirmation. The balance must stay at 0, not go below.
    Currency("Gem").SetCurrent(0);
    Confirm();
    EXPECT_EQ(Currency("Fuel").Current(), fuel);
    EXPECT_EQ(Currency("Gem").Current(), 0);
}

TEST_F(StoreTest, StackedBoostsGoOnAfterRestartsEachWithItsOwnTime) {
    PlayAsVeteran();
    Boost("Money", 2, 10);
    RunFor(4);
    Boost("Money", 2, 10);
    Boost("Money", 3, 14);
    Restart(3600);
    // Before the first frame.
    Restart(3600);
    // The hours away cost no boost time. After 4 + 5 s of play the first boost has 1 s left, the
    // second 5 and the third 9.
    RunFor(5);
    EXPECT_EQ(Multiplier("Coin"), 1);
    // 2 x 2 x 3 = 12 at first. Steps of 3.5 s then end the boosts one by one: 2 x 3 = 6, then 3,
    // then 1.
    for (const int expected : {12, 6, 3, 1}) {
        EXPECT_EQ(Multiplier("Money"), expected);
        RunFor(3.5);
    }

    Restart();
    RunFor(1);
    // Boosts that have run out must not come back from the save.
    EXPECT_EQ(Multiplier("Money"), 1);
}

TEST_F(StoreTest, AnElapsedTimeAloneStartsNoBoost) {
    // A saved time without any boost to go with it.
    PresetSave("Money_temporaryBoost", 5.0F);
    PlayAsVeteran();
    EXPECT_EQ(Multiplier("Money"), 1);
}

}  // namespace
}  // namespace brindle
