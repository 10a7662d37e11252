/*
 * Plays small interfaces written as JSON and drives their controls with taps, holds and drags. The
 * fixture stands in for the game: a click event takes the price from the Money currency, counts a
 * purchase and hands the button its next status. The tests then compare that count, the recorded
 * advert offers, the sounds or the sibling order with what the gesture should bring.
 */
#include "game/foundation/controls/ButtonClickEffect.hpp"
#include "tests/support/Shell.hpp"

namespace brindle {
namespace {

class Controls : public Shell {
protected:
    /// An upgrade that costs 10, in a list.
    void PlayUpgrade(int money, const std::string& effect) {
        PlayInterface(R"("/List": {"extends": "ui/kit/List", "/Content/Buy": {"extends": "ui/kit/HoldButton",
            "ButtonClickEffect": {)" +
                      effect + "}}}");
        auto& buy = The<ButtonClickEffect>();
        Currency("Money").SetCurrent(money);
        buy.SetStatus(10, false);
        // Money goes down before SetStatus, so the button gets its next status with the balance
        // already reduced.
        buy.clickEvent.Add(buy, [&] {
            Currency("Money").Decrease(10);
            buy.SetStatus(10, ++bought == topLevel);
        });
        buy.OnShowAds.Add(buy, [&](bool offer) { offers.push_back(offer); });
    }

    int topLevel = 100;
    int bought = 0;
    std::vector<bool> offers;
};

// 45 pays for four purchases and leaves 5. The click sound counts the two presses, not the four
// purchases.
TEST_F(Controls, AHeldButtonBuysUntilTheMoneyEndsAndThenOffersAnAdvert) {
    PlayUpgrade(45, R"("hasAds": true)");
    Tap("Buy");
    RunFor(0.5);
    EXPECT_EQ(bought, 1);
    Tap("Buy", 1);
    EXPECT_EQ(bought, 4);
    EXPECT_THAT(offers, testing::ElementsAre(false, true));
    EXPECT_EQ(Device().Audio().Count("click"), 2);

    Tap("Buy");
    EXPECT_EQ(bought, 4);
    EXPECT_EQ(Device().Audio().Last().clip, "refuse");
}

TEST_F(Controls, AHeldButtonStopsAtTheTopLevel) {
    // 100 would pay for ten, so it is the true passed with the second purchase that ends the hold.
    topLevel = 2;
    PlayUpgrade(100, "");
    Tap("Buy", 1);
    EXPECT_EQ(bought, 2);
}

TEST_F(Controls, ATapButtonBuysOnceAndNotWhenTheListScrolls) {
    PlayUpgrade(100, R"("isUpAction": true)");
    Tap("Buy", 1);
    EXPECT_EQ(bought, 1);
    Drag("Buy", {0, -200});
    EXPECT_EQ(bought, 1);
}

TEST_F(Controls, ATapButtonOffersAnAdvertAfterTheTapThatLeavesThePlayerShort) {
    PlayUpgrade(25, R"("isUpAction": true, "hasAds": true)");
    Tap("Buy");
    Tap("Buy");
    EXPECT_EQ(bought, 2);
    EXPECT_THAT(offers, testing::ElementsAre(false, true));

    Tap("Buy");
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(offers.size(), 2);
}

TEST_F(Controls, ADraggedElementTakesTheNearestPlace) {
    PlayInterface(R"("/Column": {"ColumnLayout": {}, "/Row": {"Rect": {"size": 200}, "Image": {},
        "CanvasGroup": {}, "DraggableButton": {}, "copies": [{}, {}, {}, {}]}})");
    // 380 over rows of 200 is 1.9 places, so the nearest place is two down.
    Drag("Row1", {0, -380});
    EXPECT_EQ(At("Row1").SiblingIndex(), 2);
    EXPECT_FLOAT_EQ(MiddleOf("Row1").y, MiddleOf("Row4").y + 200);
    // 900 reaches past the end of the column, and the row takes the last index.
    Drag("Row2", {0, -900});
    EXPECT_EQ(At("Row2").SiblingIndex(), 3);
}

}  // namespace
}  // namespace brindle
