/*
 * Plays a new player's first minutes by doing what the tutorial points at, from the story to the
 * last lesson. The walk goes in turns: FollowArrow answers the mask, an open popup or a plain
 * arrow, and when there is nothing to tap after the first sale, Prosper supplies money and levels.
 * Turns repeat until a condition holds or their number runs out. On that walk the tests check
 * which lessons asked for taps, that restarts and moves do not strand the player, and that the
 * mask gives way to a popup. Most of them read the story first, as it stops the clock.
 */
#include <set>

#include "engine/core/Clock.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/Placement.hpp"
#include "game/foundation/tutorial/TutorialArrow.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "game/progression/story/Story.hpp"
#include "game/progression/tutorial/TownSteps.hpp"
#include "game/progression/tutorial/TutorialManager.hpp"
#include "game/progression/tutorial/TutorialMask.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "tests/support/Town.hpp"
#include "tools/playtest/Guide.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

/// A newcomer who taps what the arrows point at and closes what that opens. Only the saving up is cut short.
class FirstMinutes : public Town {
protected:
    static TutorialManager& Manager() { return The<TutorialManager>(); }

    static bool Completed(const std::string& tutorial) {
        return Library::Load<TutorialInfoSO>("tutorials/" + tutorial).CompletedTutorial();
    }

    static std::vector<std::string> ShownOf(const std::string& parent) {
        std::vector<std::string> names;
        for (const auto& child : At(parent).Children()) {
            // Keeps the order of the children, so a result can be compared as a list.
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }

    void ReadStory() {
        PlayPastSplash();
        // Nine taps: eight to reach the last page and one more on the same button, which by then
        // says Start.
        Script("repeat 9\ntap Next\nend");
    }

    /// False when the player is stuck.
    bool FollowArrowsUntil(const std::function<bool()>& isDone) {
        // The limit of 300 turns, each with a run of 0.3, turns a stuck tutorial into a failed
        // check instead of an endless loop.
        for (int turn = 0; turn < 300 && !isDone(); ++turn) {
            // FollowArrow is called first on every turn. Help comes only when it found nothing to
            // tap and the first sale is done, so the way to that sale is walked without any.
            if (!FollowArrow() && Completed("FirstSale")) Prosper();
            RunFor(0.3);
        }
        // Asked once more because the last turn may have brought it about.
        return isDone();
    }

    bool FollowArrowsThrough(const std::string& tutorial) {
        return FollowArrowsUntil([&] { return Completed(tutorial); });
    }

    void MoveOn() {
        The<MapPanel>().NextLevel();
        RunPastSplash();
    }

    /// For each tap on the hole of the mask, the tutorial that asked for it.
    std::vector<std::string> pointedAt;

private:
    bool FollowArrow() {
        int steps = 0;
        Manager().Self().ForEachInChildren<TutorialStep>(
            [&](const TutorialStep& step) { steps += step.IsLive() ? 1 : 0; });
        // Two live steps would mean that two lessons run at the same time.
        EXPECT_LE(steps, 1);
        if (The<TutorialMask>().IsShown()) {
            // Noted before the tap, since the tap may finish this tutorial and make another one
            // current.
            pointedAt.push_back(Manager().GetCurrentTutorial().info->Id());
            ExpectTheArrowCoversNoWordsOfTheBar();
            Tap("Mask/Hole");
            return true;
        }
        // Without a mask, what is open gets answered before an arrow is followed. The first name
        // that can be touched uses up the turn.
        for (const char* answer : {"MachineUnlock/Card/Unlock", "Claim", "Close", "Hunt/TownButton"}) {
            if (TapIfOffered(answer)) return true;
        }
        const std::optional<std::string> pointed = Guide::PointedAt();
        if (pointed) Tap(*pointed);
        return pointed.has_value();
    }

    /// Such as the "FREE" on the boost's button, which the arrow would hide.
    static void ExpectTheArrowCoversNoWordsOfTheBar() {
        const TutorialArrowUI* arrow = Scenes::FindFirst<TutorialArrowUI>();
        if (!arrow) return;
        const Box2 pointer = Rect::Of(*arrow->Self().FindChild("Arrow")).ScreenBox();
        for (const Interface::VisibleText& seen : Interface::VisibleTexts()) {
            // Text outside the bottom bar may lie under the arrow.
            if (seen.object->Path().find("BottomBar/") == std::string::npos) continue;
            EXPECT_TRUE(IsEmpty(Overlap(pointer, seen.box)))
                << Manager().GetCurrentTutorial().info->Id() << ": the arrow covers \"" << seen.text << "\"";
        }
    }

    bool TapIfOffered(std::string_view name) {
        // Several objects can share a name, so this takes the first with a point that can be
        // touched. It touches that point and not the name, which makes sure the tap lands on this
        // very one.
        for (const Target& target : Sight::TargetsNamed(name)) {
            if (const std::optional<Vec2> point = Sight::TouchPoint(target)) {
                Script(fmt::format("touch {} {}", point->x, point->y));
                return true;
            }
        }
        return false;
    }

    /// One more level for the first machine that can take it, while the tutorial waits for one.
    static void Prosper() {
        if (!Money().CanAfford(100)) Money().SetCurrent(100);
        // Money is topped up for any step, but levels are given only while the current step waits
        // for a machine level. The cast yields null for other kinds of step.
        if (!dynamic_cast<AchieveProdMachineLevelStep*>(Manager().CurrentStep())) return;
        // Up to the end of the Boost tutorial the levels go to the first machine, afterwards to
        // the second. A locked one is opened, an open one gains a level if it has any left.
        ProductionMachine& machine = Machine(Completed("Boost") ? 1 : 0);
        const ProductionMachineData& data = machine.GetProductionMachineData();
        if (!data.IsUnlocked()) {
            OpenMachine(Completed("Boost") ? 1 : 0);
        } else if (machine.LevelsLeft() > 0) {
            machine.Upgrade(false);
        }
    }
};

TEST_F(FirstMinutes, TheStoryHoldsTheWorldStillAndIsToldOnce) {
    PlayPastSplash();
    Script("repeat 7\ntap Next\nend\nexpect Next");
    // The last page's button says that it starts the game.
    Script("tap Next\nexpect Start");
    EXPECT_TRUE(The<Story>().IsShown());
    // The world stands still while the story is up, and the tap that closes it must set the clock
    // going again.
    EXPECT_EQ(Clock::TimeScale(), 0);
    Tap("Next");
    EXPECT_FALSE(The<Story>().IsShown());
    EXPECT_EQ(Clock::TimeScale(), 1);

    Relaunch();
    EXPECT_FALSE(The<Story>().IsShown());
}

TEST_F(FirstMinutes, TheArrowsLeadToASaleWithinAMinuteAndOnToEveryButton) {
    ReadStory();
    // Taken after the story, so reading time does not count towards the minute.
    const double storyEnd = Clock::Now();
    // An empty matcher list: no button of the bar may show yet.
    EXPECT_THAT(ShownOf("BottomBar"), ElementsAre());
    EXPECT_FALSE(At("Counters/Money").IsActive());
    EXPECT_FALSE(At("Counters/Gems").IsActive());

    ASSERT_TRUE(FollowArrowsThrough("FirstSale"));
    EXPECT_LT(Clock::Now() - storyEnd, 60);
    Script("expect Upgrade a machine");

    ASSERT_TRUE(FollowArrowsThrough("MovingOn")) << Manager().GetCurrentTutorial().info->Id();
    // This player closes the offers before their arrow comes, and is led back to them.
    EXPECT_THAT(pointedAt, ElementsAre("FirstOffer", "FirstOffer", "FirstOffer", "Map", "Boost", "Inventory",
                                       "Hunt", "MovingOn"));
    EXPECT_FALSE(The<TutorialMask>().IsShown());
    EXPECT_EQ(ShownOf("BottomBar").size(), 5U);
    for (const char* counter : {"Counters/Money", "Counters/Gems", "Counters/Coins"})
        EXPECT_TRUE(At(counter).IsActive()) << counter;
}

TEST_F(FirstMinutes, TheHuntButtonGivesItsFreeFuelOnTheTap) {
    ReadStory();
    ASSERT_TRUE(FollowArrowsUntil(
        [] { return Manager().GetCurrentTutorial().info->Id() == "Hunt" && The<TutorialMask>().IsShown(); }));
    ResourceSO& fuel = Currency("Fuel");
    // Emptied while the mask is already up and then left for a while, to prove that the fuel comes
    // from the tap and not from the arrow's appearance.
    fuel.SetCurrent(0);
    RunFor(0.5);
    EXPECT_EQ(fuel.Current(), 0);

    Tap("Mask/Hole");
    RunFor(0.5);
    EXPECT_EQ(fuel.Current(), 1);
}

TEST_F(FirstMinutes, GoOnAfterARestartAtEveryStep) {
    ReadStory();
    // A tutorial begins again at its first step, so each step is interrupted only once.
    std::set<std::pair<std::string, std::size_t>> interrupted;
    const auto reachedNewStep = [&] {
        // Finishing counts as arriving too, or the walk after the last interruption could never
        // end.
        if (Manager().TutorialsFinished()) return true;
        const Tutorial& tutorial = Manager().GetCurrentTutorial();
        return !interrupted.contains({tutorial.info->Id(), tutorial.currentStepIdx});
    };
    while (!Manager().TutorialsFinished()) {
        const Tutorial& tutorial = Manager().GetCurrentTutorial();
        const std::string id = tutorial.info->Id();
        // Recorded before the restart. If step 2 is cut off and the tutorial begins again at step
        // 0, both are already in the set, so the walk goes on until it meets step 3 or another
        // tutorial.
        interrupted.insert({id, tutorial.currentStepIdx});
        Relaunch();
        ASSERT_TRUE(FollowArrowsUntil(reachedNewStep)) << id;
    }
    EXPECT_EQ(ShownOf("BottomBar").size(), 5U);
}

TEST_F(FirstMinutes, TheMaskWaitsForAPopupThatMustBeAnsweredFirst) {
    ReadStory();
    ASSERT_TRUE(FollowArrowsUntil([] { return The<TutorialMask>().IsShown(); }));
    // Ten minutes away are enough for the offline earnings to greet the player, at a moment when
    // the mask was up.
    Restart(600);
    RunPastSplash();
    Script("until 2 Welcome back!\nwait 1");
    EXPECT_FALSE(The<TutorialMask>().IsShown());

    Script("tap Offline/Card/Body/Claim\nwait 1");
    EXPECT_TRUE(The<TutorialMask>().IsShown());
}

// The parameter is the id of the tutorial during which the player moves to the next town.
class MoveInMidTutorial : public FirstMinutes, public testing::WithParamInterface<const char*> {};

TEST_P(MoveInMidTutorial, GoesOnInTheNextTown) {
    ReadStory();
    ASSERT_TRUE(FollowArrowsUntil([] { return Manager().GetCurrentTutorial().info->Id() == GetParam(); }));
    RunFor(0.6);
    MoveOn();
    // No arrow points at another town's machines.
    OpenMachine();

    ASSERT_TRUE(FollowArrowsThrough("MovingOn")) << Manager().GetCurrentTutorial().info->Id();
    // Once the last lesson is done no arrow may be left behind in the scene.
    EXPECT_EQ(Scenes::FindFirst<TutorialArrow>(), nullptr);
    EXPECT_EQ(ShownOf("BottomBar").size(), 5U);
}

// The last argument names each test after its parameter, so the ids must be unique and made of
// characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(, MoveInMidTutorial,
                         testing::Values("OpenGate", "FirstMachine", "FirstOffer", "Boost"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace brindle
