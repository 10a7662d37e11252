/*
 * Moves boxes with tweens and sequences on the test clock and compares positions at chosen
 * moments. ExpectXAfter advances time before it looks, so successive calls build on each other,
 * and the calls field records which callbacks and coroutines have run. Slide is linear, which lets
 * expected values be worked out by hand.
 */
#include "engine/core/Waits.hpp"
#include "engine/motion/Tween.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

constexpr float kTweenSlack = 1e-3F;

class Tweens : public Stage {
protected:
    Tweens() { Play(R"({"/Box": {}, "/Other": {}})"); }

    static Object& Box() { return At("Box"); }
    static Tween Slide(float to, float seconds) { return Tween::X(Box(), to, seconds).Eased(Ease::Linear); }

    void ExpectXAfter(double seconds, float x) {
        RunFor(seconds);
        EXPECT_NEAR(Box().Position().x, x, kTweenSlack) << "at " << Clock::Now();
    }

    Routine CountAfter(Tween tween) {
        co_await tween;
        ++calls;
    }

    int calls = 0;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutElastic); ++index) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 1000);
            // Compares with the value before and stores the new one. As last begins at 0, this
            // also checks the start of the curve.
            ASSERT_NEAR(value, std::exchange(last, value), 0.05F) << index << " at " << step;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST_F(Tweens, StartsFromWhatItFindsAfterItsDelayAndEndsExactly) {
    const Tween tween = Tween::X(Box(), 0.7F, 1).After(0.5F).OnComplete(Box(), [&] { ++calls; });
    RunFor(0.25);
    // Moved during the delay, so the tween has to start from -3.3 and not from where it was
    // created: three quarters of the way to 0.7 is -0.3.
    Box().SetPosition({-3.3F, 2, 0});
    ExpectXAfter(0.75, -0.3F);
    RunFor(0.5);
    EXPECT_EQ(Box().Position(), Vec3(0.7F, 2, 0));
    EXPECT_FALSE(tween.IsAlive());
    RunFor(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, YoyoAndPunchComeBackAndEndlessGoesOnWhileTimeStands) {
    Tween::Scale(Box(), 2, 0.25F).Cycles(2).Yoyo();
    Tween::PunchScale(At("Other"), Vec3(0.1F), 0.1F, 10);
    RunFor(0.05);
    EXPECT_NEAR(At("Other").LocalScale().x, 1.1F, kTweenSlack);
    RunFor(0.45);
    EXPECT_EQ(Box().LocalScale(), Vec3(1));
    EXPECT_EQ(At("Other").LocalScale(), Vec3(1));

    Clock::SetTimeScale(0);
    Tween::Y(Box(), 1, 0.1F);
    Slide(4, 1).Endless().Yoyo().Unscaled();
    // Five full passes end at 4, and a quarter of the way back is 3. The tween on y follows scaled
    // time and stays put.
    ExpectXAfter(5.25, 3);
    EXPECT_EQ(Box().Position().y, 0);
}

TEST_F(Tweens, EndsWithItsTargetAndSurvivesItsOwnCallbacks) {
    // Destroying Other resumes the coroutine but doesn't complete the tween, so calls gains 1 and
    // not 100.
    Routines::Start(Box(), CountAfter(Tween::X(At("Other"), 1, 1).OnComplete(Box(), [&] { calls += 100; })));
    auto listener = std::make_unique<Owner>();
    Tween::Delay(Box(), 0.2F).OnComplete(*listener, [&] { calls += 100; });
    Tween::Delay(*listener, 0.1F).OnComplete(*listener, [&] {
        // The callback destroys the listener it belongs to, which also silences the delay of 0.2
        // seconds.
        listener.reset();
        At("Other").Destroy();
        for (int count = 0; count < 100; ++count) Slide(1, 0.1F);
    });
    const Tween failing = Tween::Custom(Box(), 0, 1, 9, [](float) { throw std::runtime_error("broken"); });
    ExpectXAfter(2, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Tweens, SequencesChainGroupAndNest) {
    const Sequence inner = Sequence(Box()).Chain(Slide(2, 0.5F)).Chain(Slide(-2, 0.5F));
    const Tween whole =
        Sequence(Box()).ChainDelay(0.5F).Chain(inner).Group(Tween::Y(Box(), 3, 0.25F)).ChainCallback([&] {
            calls = static_cast<int>(Box().Position().x);
        });
    // The group starts y together with inner at 0.5, so at 0.75 y is done and x is halfway to 2.
    ExpectXAfter(0.75, 1);
    EXPECT_EQ(Box().Position().y, 3);
    ExpectXAfter(0.5, 0);
    ExpectXAfter(0.25, -2);
    EXPECT_EQ(calls, -2);
    EXPECT_FALSE(whole.IsAlive() || inner.IsAlive());
}

TEST_F(Tweens, SequencesCycleAndStopFromWithin) {
    Sequence(Box()).Chain(Slide(2, 0.5F)).ChainDelay(0.5F).Chain(Slide(6, 0.5F)).Cycles(2).Yoyo();
    // One pass takes 1.5 seconds and the second retraces it backwards, pause included.
    for (const float x : {1, 2, 2, 2, 4, 6, 4, 2, 2, 2, 1, 0, 0}) ExpectXAfter(0.25, x);

    // Several cycles fit in one frame.
    Sequence(Box()).ChainDelay(0.005F).ChainCallback([&] { ++calls; }).Cycles(10);
    RunFor(0.25);
    EXPECT_EQ(calls, 10);

    const Sequence stopping(Box());
    stopping.ChainCallback([&] { stopping.Stop(); }).Chain(Slide(9, 0.1F)).OnComplete(Box(), [&] {
        ++calls;
    });
    // Stopping from its own callback skips both the slide to 9 and OnComplete.
    ExpectXAfter(0.5, 0);
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace brindle
