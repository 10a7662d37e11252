/*
 * Checks two kinds of scripts that bring props to life: those that scroll the pattern on a model,
 * and the one that changes the Governor's outfit. The props come from the game's own content, and
 * the tests let time run and compare what the models show.
 */
#include <set>

#include "engine/motion/Animator.hpp"
#include "game/foundation/effects/Governor.hpp"
#include "game/foundation/effects/ScrollingPattern.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class ArtScripts : public Stage {};

TEST_F(ArtScripts, TracksAndAdvertsRunOnTheirOwnModelOrANamedOne) {
    Play(R"({"/Tank": {"extends": "town/props/Tank", "TankPalet": {"speed": 2}},
             "/Board": {"extends": "town/props/Billboard"},
             "/Stand": {"AdsBilboardAnimation": {"material": "Board", "direction": [0, 1], "speed": 3}}})");
    const auto& tank = At("Tank").Get<ModelRenderer>();
    const auto& board = At("Board").Get<ModelRenderer>();
    // The board may not start at zero, so its movement is measured from here.
    const Vec2 boardBefore = board.PatternOffset();
    RunFor(1);

    EXPECT_NEAR(tank.PatternOffset().x, 0, 1e-4);
    EXPECT_NEAR(tank.PatternOffset().y, 2, 0.05);
    // The board's own script and the stand's both move it.
    EXPECT_NEAR(board.PatternOffset().x - boardBefore.x, 0.5, 0.02);
    // The stand names the board as its material and adds its direction (0, 1) times the speed 3.
    // The movement along x is the board's own.
    EXPECT_NEAR(board.PatternOffset().y - boardBefore.y, 3, 0.1);
}

TEST_F(ArtScripts, TheGovernorChangesHisKitAboutEverySecondAndHoldsTheWeaponThatHisPoseSuits) {
    Play(R"({"/Governor": {"extends": "town/props/Governor"}})");
    const auto& figure = At("Governor").Get<ModelRenderer>();
    const auto& animator = At("Governor").Get<Animator>();
    std::set<std::string> hats;
    std::set<std::string> weapons;
    for (int second = 0; second < 12; ++second) {
        // A little over a second gives the kit time to change between one look and the next.
        RunFor(1.05);
        hats.insert(figure.Piece("hat")->Path());
        weapons.insert(figure.Piece("held")->Path());
        const bool shouldered = figure.Piece("held")->Path() == "models/figure/held/Launcher";
        // The two must agree at every look: the shoulder pose goes with the launcher and with no
        // other weapon.
        EXPECT_EQ(animator.Controller()->Path() == "controllers/figure/Shoulder", shouldered);
    }
    // The kit may repeat itself, so twelve looks have to show just two different hats.
    EXPECT_GE(hats.size(), 2U);
    EXPECT_TRUE(weapons.contains("models/figure/held/Launcher"));
    EXPECT_GE(weapons.size(), 2U);
}

}  // namespace
}  // namespace brindle
