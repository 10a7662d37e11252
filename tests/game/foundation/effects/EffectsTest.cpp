/*
 * Checks the effects that answer game events: icons flying to their counters, bursts, pulsing
 * counters and floating texts. The effects come from pools and go back when they are done, so the
 * tests use a pool's count to see what has finished. Several of them take an effect again after
 * use or after an interruption, to make sure that nothing of the last use clings to it.
 */
#include "engine/core/Clock.hpp"
#include "engine/ui/Interface.hpp"
#include "game/foundation/effects/FloatingText.hpp"
#include "game/foundation/effects/ImageAnimator.hpp"
#include "game/foundation/effects/MoneyBlust.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "tests/support/Shell.hpp"

namespace brindle {
namespace {

class Effects : public Shell {
protected:
    Effects() {
        PlayInterface(R"(
            "/Counters": {"/Counter": {"extends": "ui/kit/Pill", "Rect": {"anchor": "top"},
                "copies": {"Money": {}, "Gems": {"Rect": {"anchor": "left"}}, "Coins": {}, "Stars": {}, "Villagers": {}}}},
            "/Hunt": {"/Fuel": {"/Icon": {}}}, "/BottomBar": {"/BoostButton": {}},
            "/Effects": {"extends": "ui/main/Effects"})",
                      R"("rectTransform": "Effects",
            "animatedImage": {"poolObjPrefab": "effects/FlyingIcon", "initialCount": 0},
            "uiGem": {"poolObjPrefab": "effects/SpendGem"},
            "moneyBlastPool": {"poolObjPrefab": "effects/MoneyBurst"},
            "floatingTextPool": {"poolObjPrefab": "effects/FloatingText"})");
    }

    static PoolManager& Pools() { return The<PoolManager>(); }
};

TEST_F(Effects, IconsLandOnTheirCounterOneAfterAnotherEvenWhilePaused) {
    Clock::SetTimeScale(0);
    // There is no counter for tickets here, so these three make no icons: the first icon is a gem,
    // and 15 land in all.
    GameEvents::OnCollectEffect.Raise(ResourceType::Ticket, {500, 500}, 3);
    GameEvents::OnCollectEffect.Raise(ResourceType::Gem, {500, 500}, 15);
    // The image pool starts out empty, so its count is the number of icons that have landed and
    // returned.
    const auto landed = [] { return Pools().AnimatedImagePool().PooledCount(); };
    const auto& first = At("Effects").FindInChildren<AnimatedImage>()->Self();
    EXPECT_EQ(first.Get<Image>().GetSprite().Name(), "gem");
    Vec2 lastSeen(0);
    RunUntil(2, [&] {
        // The place is noted only while the icon is active, so what remains is where it was last
        // seen flying.
        if (first.IsActive()) lastSeen = first.Position();
        return landed() > 0;
    });
    EXPECT_NEAR(Clock::UnscaledNow(), 1.3, 0.05);
    EXPECT_LT(glm::distance(lastSeen, MiddleOf("Gems/Icon")), 100);
    RunFor(1.35);
    // The icons land about a tenth of a second apart. After the first, 1.35 seconds bring 13 more,
    // and the last one follows within the next tenth.
    EXPECT_EQ(landed(), 14);
    RunFor(0.1);
    EXPECT_EQ(landed(), 15);
}

TEST_F(Effects, ASpendBurstPlaysWhereItWasPaidAndReturns) {
    // This one must not add a burst to the gem pool, which ends up holding a single one.
    GameEvents::OnSpendEffect.Raise(ResourceType::Fuel, {1, 1});
    GameEvents::OnSpendEffect.Raise(ResourceType::Gem, {300, 700});
    RunFrames(2);
    QuadList quads;
    Interface::Paint(quads);
    EXPECT_LT(glm::distance(Vec2(quads.Vertices().back().position), Vec2(300, 700)), 100);
    RunFor(1);
    EXPECT_EQ(Pools().UIGemParticle().PooledCount(), 1);
}

TEST_F(Effects, OverlappingGateOpeningsPulseOnce) {
    GameEvents::OnGateOpen.Raise();
    RunFor(0.3);
    GameEvents::OnGateOpen.Raise();
    EXPECT_GT(At("Villagers/Icon").LocalScale().x, 1.5F);
    RunFor(0.75);
    // The first pulse began 1.05 seconds ago and the second event came 0.75 seconds ago. The icon
    // must be back at exactly its own size, not at one taken from the middle of a pulse.
    EXPECT_EQ(At("Villagers/Icon").LocalScale(), Vec3(1));
}

TEST_F(Effects, AFloatingTextReturnsAndForgetsItsLastUser) {
    auto& text = Pools().FloatingTextPool().Pull<FloatingText>();
    text.SetMessageColor({1, 0, 0});
    text.SetOffset({30, 0, 0});
    text.SetScaleDownAnimation();
    // Long enough for the text to shrink and go back to its pool, from where the loop takes it
    // again.
    RunFor(0.8);
    for (int use = 0; use < 2; ++use) {
        ASSERT_EQ(&Pools().FloatingTextPool().Pull<FloatingText>(), &text);
        text.Self().SetPosition(Vec3(0));
        text.RandomizeSpawnPoint();
        RunFor(0.5);
        // The text rises by 2 in half a second, and the random start shifts it by less than 0.5.
        // The earlier offset of 30 would show at once.
        EXPECT_LT(glm::distance(text.Position(), Vec3(0, 2, 0)), 0.5F);
        EXPECT_EQ(text.FloatingTmpText().GetColor(), kWhite);
        RunFor(1);
    }
}

TEST_F(Effects, AMoneyBurstThatIsCutShortComesBackAtFullSize) {
    auto& burst = Pools().MoneyParticle().Pull<MoneyBlust>();
    burst.Init(5, kWhite);
    RunFor(0.1);
    // Switching the burst off in the middle of its animation sends it back to the pool, so the
    // next Pull gets the same one; the count of 1 at the end shows it.
    burst.SetActive(false);
    Pools().MoneyParticle().Pull<MoneyBlust>().Init(1299, kWhite);
    // The amount is cut and not rounded: 1299 gives 1.2K, not 1.3K.
    EXPECT_EQ(TextOf("Amount"), "+1.2K");
    RunFor(1.3);
    EXPECT_EQ(At("Amount").LocalScale(), Vec3(1));
    EXPECT_EQ(Pools().MoneyParticle().PooledCount(), 1);
}

}  // namespace
}  // namespace brindle
