/*
 * Runs particle effects by the clock and checks how many particles live, when an effect ends and
 * where a particle is drawn.
 */
#include "engine/motion/ParticleSystem.hpp"
#include "engine/ui/QuadList.hpp"
#include "engine/visual/Camera.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using Particles = Stage;

TEST_F(Particles, AnEffectStopsOnceItsSlowestLayerHasDiedAndCanBeUsedAgain) {
    Play(
        R"({"/Puff": {"ParticleSystem": {"sprite": "fxPuff", "burst": 5, "life": 0.2, "onStopped": "Deactivate"},
             "/Stars": {"ParticleSystem": {"sprite": "fxStar", "burst": 2, "delay": 0.5, "life": 0.5}}}})");
    for (int use = 0; use < 2; ++use) {
        At("Puff").SetActive(true);
        RunFor(0.1);
        EXPECT_EQ(At("Puff").Get<ParticleSystem>().ParticleCount(), 5);
        // The stars need 0.5 of delay and 0.5 of life, so the effect is still active at 0.9
        // seconds and over by 1.1, long after the puff's own 0.2.
        RunFor(0.8);
        EXPECT_TRUE(At("Puff").IsActive());
        RunFor(0.2);
        EXPECT_FALSE(At("Puff").IsActive());
    }
}

TEST_F(Particles, ALoopKeepsItsRateUntilStoppedAndLeavesTheGamesChanceAlone) {
    Play(
        R"({"/Smoke": {"ParticleSystem": {"sprite": "fxPuff", "rate": 100, "loop": true, "playOnEnable": false}}})");
    auto& smoke = The<ParticleSystem>();
    EXPECT_FALSE(smoke.IsPlaying());
    Random::Seed(3);
    smoke.Play();
    RunFor(3);
    EXPECT_NEAR(smoke.ParticleCount(), 100, 1);
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    RunFor(0.5);
    // Stop ends the births but leaves the living to age, so about half of them remain.
    EXPECT_NEAR(smoke.ParticleCount(), 50, 1);
    smoke.Clear();
    EXPECT_EQ(smoke.ParticleCount(), 0);
    // If the next number is still the first one of seed 3, the particles drew nothing from the
    // game's sequence.
    EXPECT_EQ(Random::Value(), RandomStream(3).Value());
}

TEST_F(Particles, FallFromWhereTheyWereBornWhileTheEmitterMovesOn) {
    Play(R"({"/Drip": {"position": [1, 5, 0], "ParticleSystem":
            {"sprite": "fxDrop", "burst": 1, "life": 2, "speed": 3, "spread": 0, "gravity": 10}}})");
    At("Drip").SetPosition({9, 9, 9});
    RunFrames(59);
    QuadList quads;
    ParticleSystem::PaintWorld(At("Drip").Add<Camera>(), quads);
    ASSERT_EQ(quads.Count(), 1);
    // Corners 0 and 2 lie opposite each other. After a second the drop is at 5 + 3 - 10 / 2 = 3,
    // still at the x of 1 where it was born.
    const Vec3 centre = (quads.Vertices()[0].position + quads.Vertices()[2].position) / 2.0F;
    EXPECT_LT(glm::distance(Vec2(centre), Vec2(1, 3)), 0.01F);
}

}  // namespace
}  // namespace brindle
