/*
 * Plays timers, walks and hops frame by frame on a small stage and checks when their callbacks
 * run. The fixture supplies one actor, whose agent runs the walking routines while its child model
 * carries the animator. Callbacks write into a shared diary, so a test reads back both what
 * happened and in which order. Several callbacks restart or destroy the very thing that called
 * them.
 */
#include "engine/motion/Animator.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "game/foundation/movers/MoveSystem.hpp"
#include "game/foundation/movers/PrimeJump.hpp"
#include "game/foundation/movers/TimerSystem.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

class MoversTest : public Stage {
protected:
    void SetUp() override {
        // The rock covers z from 1 to 3, right across the straight line from the actor to targets
        // further along that axis.
        Play(R"({"/Ground": {"NavArea": {"areas": ["Walkable"], "size": 20}},
                 "/Rock": {"position": [0, 0, 2], "NavObstacle": {"radius": 1}},
                 "/Actor": {"NavAgent": {}, "/Model": {"Animator": {"controller": "controllers/figure/Villager"}}}})");
    }

    static NavAgent& Actor() { return The<NavAgent>(); }

    static void Walk(MoveSystem& mover, Vec3 to, std::function<void()> onComplete,
                     float stopDistance = 0.1F) {
        // The routine runs on the agent, and a new walk through the same mover takes the place of
        // the one under way.
        Actor().StartRoutine(
            mover.IEMoveTo(std::move(onComplete), to, At("Actor"), At("Model"), stopDistance));
    }

    std::vector<std::string> diary;
};

TEST_F(MoversTest, ATimerFinishesTheFrameAfterItsDurationAndReturnsToZero) {
    TimerSystem timer(0.04F, Actor());
    timer.OnTimerElapsed.Add(timer, [&] { diary.push_back(fmt::format("{:.1f}", timer.GetRatio())); });
    timer.OnTimerFinished.Add(timer, [&] { diary.emplace_back("finished"); });
    timer.StopTimer();
    timer.StartTimer([&] { diary.emplace_back("complete"); });
    timer.SetPause(true);
    RunFor(1);
    timer.SetPause(false);
    RunFrames(2);
    // A frame is 1/60 s, so the ratios are 0.42, 0.83 and then 1.25 capped at 1. The paused second
    // adds nothing.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("0.4", "0.8", "1.0"));
    RunFor(1);
    // The return to zero is announced as well, after both completion callbacks.
    EXPECT_THAT(diary, ElementsAre("finished", "complete", "0.0"));
}

TEST_F(MoversTest, ATimerCanBeRestartedOrDestroyedByItsOwnCompletion) {
    auto timer = std::make_unique<TimerSystem>(0, Actor());
    timer->StartTimer([&] {
        timer->StopTimer();
        timer->SetDuration(1);
        // The zero-length run starts a one-second run, which starts another, and that one destroys
        // the timer from inside its own callback. The timer is therefore about 0.9 s into the last
        // run after 1.9 s.
        timer->StartTimer([&] { timer->StartTimer([&] { timer.reset(); }); });
    });
    RunFor(1.9);
    ASSERT_TRUE(timer);
    EXPECT_NEAR(timer->Current(), 0.9, 0.05);
    RunFor(0.2);
    EXPECT_FALSE(timer);
}

TEST_F(MoversTest, ATimerStartedTwiceCountsOnce) {
    TimerSystem timer(1, Actor());
    bool mayStart = false;
    timer.StartTimer([&] { diary.emplace_back("first"); });
    // The second start discards the first run with its callback, and its second is counted only
    // from when the condition turns true.
    timer.StartTimer_WithCondition([&] { return mayStart; }, [&] { diary.emplace_back("second"); });
    RunFor(2);
    mayStart = true;
    RunFor(0.9);
    EXPECT_THAT(diary, ElementsAre());
    RunFor(0.2);
    EXPECT_THAT(diary, ElementsAre("second"));
}

TEST_F(MoversTest, AnArrivalMayStartTheNextWalkAndANewWalkEndsTheLast) {
    const auto& animator = The<Animator>();
    NavMeshMoveSystem mover(Actor(), The<Animator>());
    Walk(mover, {0, 0, -1}, [&] { diary.emplace_back("abandoned"); });
    Walk(mover, {0, 3, 5}, [&] {
        // The target floats 3 above the ground, so arrival is measured at the point below it.
        EXPECT_LE(glm::distance(Actor().Position(), {0, 0, 5}), 0.1F);
        // Run must already be off when the callback is called. Clearing it afterwards would also
        // switch off the animation of the walk started here.
        diary.emplace_back(animator.GetBool("Run") ? "running" : "standing");
        Walk(mover, {0, 0, -1}, [&] { diary.emplace_back("back"); });
    });
    ASSERT_TRUE(RunUntil(3, [&] { return !diary.empty(); }));
    EXPECT_TRUE(animator.GetBool("Run"));
    RunFor(3);
    EXPECT_THAT(diary, ElementsAre("standing", "back"));
    EXPECT_TRUE(Actor().IsStopped());
}

TEST_F(MoversTest, AServersModelFacesItsTargetAllTheWay) {
    StandardMoveSystem mover(Actor());
    // With the agent's own turning off, the mover has to turn the model and leave the actor's
    // rotation alone.
    Actor().SetTurning(false);
    Walk(mover, {5, 0, 0}, {});
    RunFor(0.5);
    EXPECT_GT(At("Model").Forward().x, 0.99F);
    EXPECT_EQ(At("Actor").Rotation(), kNoRotation);
}

TEST_F(MoversTest, AStraightWalkIgnoresObstaclesAndStopsShort) {
    BasicMoveSystem mover;
    Walk(mover, {0, 0, 0.5F}, [&] { diary.emplace_back("at once"); }, 1);
    // The target is 0.5 away and the stop distance is 1, so the walk completes inside the call,
    // before a frame runs.
    EXPECT_EQ(diary.size(), 1U);
    Walk(mover, {0, 0, 4}, [&] { diary.emplace_back("there"); }, 1);
    RunFor(3.9);
    EXPECT_EQ(diary.size(), 1U);
    RunFor(0.2);
    EXPECT_EQ(diary.size(), 2U);
    EXPECT_NEAR(Actor().Position().z, 3, 0.02);
}

TEST_F(MoversTest, EachHopPeaksAboveItsHigherEnd) {
    PrimeJump::Jump(At("Actor"), {4, 2, -8}, 1, 1, 2);
    // Two hops land at heights 1 and 2. With a jump height of 1 they peak at 1 + 1 = 2 and 2 + 1 =
    // 3, a quarter and three quarters of the way along.
    for (const Vec3 expected : {Vec3(1, 2, -2), Vec3(2, 1, -4), Vec3(3, 3, -6), Vec3(4, 2, -8)}) {
        RunFrames(15);
        EXPECT_LT(glm::distance(Actor().Position(), expected), 0.01F) << expected.x;
    }
}

}  // namespace
}  // namespace brindle
