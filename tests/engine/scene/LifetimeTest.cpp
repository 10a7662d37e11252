/*
 * Records the callbacks of a component in a shared diary and checks their order through creation,
 * enabling, pausing, unloading and relaunch. Tests play a scene, drop the entries made by its
 * launch where these don't matter, act, run frames and compare what was written. Routines, tasks
 * and event listeners write to the same diary, so an entry that is missing shows that one of them
 * was stopped in time.
 */
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Template.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global, so that entries outlive the components that wrote them. An entry is the object's name
// and the word, such as "A create".
std::vector<std::string> diary;
// Outlives scenes and launches, so a listener left behind by either would still be called.
Event<> bell;

class Diarist : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("offspring", offspring); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        // Tied to the enabled state: a disabled Diarist does not hear the bell.
        ListenWhileEnabled(bell, &Diarist::Hear);
    }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnLeave() override { Note("leave"); }

    void Hear() { Note("hear"); }
    void Note(std::string_view what) const { diary.push_back(fmt::format("{} {}", Self().Name(), what)); }

    // The text is taken by value because the coroutine reads it after a suspension, when the
    // caller's argument may be gone.
    Routine NoteLater(std::string what, double seconds) const {
        co_await Seconds(seconds);
        Note(what);
    }

    // Destroy takes effect later, so the routine runs on to its next suspension and still writes
    // "still here". By the next frame the object is gone and the routine is not resumed.
    Routine EndSelf() {
        co_await NoteLater("inner", 0.1);
        Self().Destroy();
        Note("still here");
        co_await NextFrame();
        Note("never");
    }

    // Using an empty reference throws. Waiting a frame first makes that happen on resumption, not
    // inside the call that starts the routine.
    Routine Fail() const {
        co_await NextFrame();
        Ref<Object>()->Destroy();
    }

    Routine AwaitFailure() const {
        co_await Fail();
        Note("never");
    }

    Template offspring;
};

class Lifetimes : public Stage {
protected:
    Lifetimes() {
        types.Add<Diarist>();
        diary.clear();
    }

    void PlayPair() {
        Play(R"({"/A": {"Diarist": {}}, "/B": {"Diarist": {}}})");
        diary.clear();
    }

    // Empties the diary as it returns it, so the next check sees new entries alone.
    static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
};

TEST_F(Lifetimes, CreationWaitsForTheObjectAndStartForTheSwitch) {
    Play(R"({"/A": {"Diarist": {}}, "/Off": {"Diarist": {"enabled": false}},
             "/Hidden": {"active": false, "Diarist": {}}})");
    // Off is created although it is disabled, while Hidden gets no callback until its object is
    // active.
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "Off create", "A enable", "A start"));

    At("Hidden").SetActive(true);
    At("Off").Get<Diarist>().SetEnabled(true);
    At("A").Destroy();
    // Creation and enabling are written before the frame's starts. The destruction asked for above
    // comes after those starts, although it was requested before the frame.
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("Hidden create", "Hidden enable", "Off enable", "Hidden start",
                                         "Off start", "A disable", "A destroy"));
}

TEST_F(Lifetimes, ARoutineMayEndItsOwnObject) {
    PlayPair();
    // A Ref can be asked afterwards whether its target is still alive, which a plain reference
    // cannot.
    const Ref<Diarist> diarist = &The<Diarist>();
    diarist->StartTask(diarist->EndSelf());
    RunFor(1);
    EXPECT_FALSE(diarist);
    EXPECT_THAT(diary, ElementsAre("A inner", "A still here", "A disable", "A destroy"));
}

TEST_F(Lifetimes, DeactivationStopsTimedRoutinesButNotTasks) {
    PlayPair();
    Diarist& diarist = The<Diarist>();
    diarist.StartRoutine(diarist.NoteLater("timed", 1));
    diarist.StartTask(diarist.NoteLater("task", 1));
    diarist.StartTask(diarist.NoteLater("stopped", 1)).Stop();
    // Switching off ends the routine for good; switching on again does not revive it. The task
    // lives through both.
    diarist.SetActive(false);
    diarist.SetActive(true);
    diary.clear();

    // At scale 0 the two seconds run here must not count towards the task's one second. After that
    // it takes 60 frames: 59 write nothing and the next one does.
    Clock::SetTimeScale(0);
    RunFor(2);
    Clock::SetTimeScale(1);
    RunFrames(59);
    EXPECT_TRUE(diary.empty());
    RunFrames();
    EXPECT_THAT(diary, ElementsAre("A task"));
}

TEST_F(Lifetimes, AFailingCallbackIsLoggedAndPlayGoesOn) {
    PlayPair();
    Diarist& diarist = The<Diarist>();
    diarist.StartRoutine(diarist.AwaitFailure());
    Event<> event;
    event.Add(At("B"), [] { throw std::runtime_error("broken"); });
    event.Add(&diarist, &Diarist::Hear);
    event.Raise();
    // The failure lies one frame behind the start and passes through the awaiting routine, so
    // "never" is not written.
    RunFrames(2);
    EXPECT_THAT(diary, ElementsAre("A hear"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Test/B: broken", HasSubstr("Test/A:Diarist: used a reference")));
}

TEST_F(Lifetimes, AnEventCallsWhoWasAttachedAndIsStillAlive) {
    PlayPair();
    Diarist& diarist = The<Diarist>();
    auto event = std::make_unique<Event<>>();
    auto mortal = std::make_unique<Owner>();
    // Raise has to cope with three changes from within its first listener: an addition, which must
    // not be called in this round, the end of an owner, which silences the listener after this
    // one, and the end of the event itself. The closure uses its captures after its owner is gone,
    // so it must stay alive until it returns.
    event->Add(*mortal, [&] {
        event->Add(diarist, [&] { diarist.Note("too late"); });
        mortal.reset();
        event.reset();
    });
    event->Add(*mortal, [&] { diarist.Note("dead"); });
    for (int count = 0; count < 3; ++count) event->Add(&diarist, &Diarist::Hear);
    // Takes away one of three equal entries, which leaves two calls.
    event->Remove(&diarist, &Diarist::Hear);
    event->Raise();
    EXPECT_THAT(diary, ElementsAre("A hear", "A hear"));
}

TEST_F(Lifetimes, AnUnloadedSceneTakesItsRoutinesListenersAndInstancesAlong) {
    files["scenes/Other.json"] = R"({"/C": {"Diarist": {"offspring": {"Diarist": {}}}}})";
    Play("{}");
    Scenes::Load("Other");
    RunFrames();
    // Other has to be the active scene before the template is instantiated, so that the instance
    // belongs to it and goes with it.
    Scenes::SetActive(*Scenes::Find("Other"));
    Diarist& diarist = The<Diarist>();
    const Ref<Object> instance = &diarist.offspring.Instantiate();
    diarist.StartTask(diarist.NoteLater("never", 1));

    Scenes::Unload("Other");
    RunFrames();
    // Drops what the unloading itself wrote; from here on any entry comes from a survivor. The two
    // seconds outlast the task's one.
    diary.clear();
    bell.Raise();
    RunFor(2);
    EXPECT_TRUE(diary.empty());
    EXPECT_FALSE(instance);
    EXPECT_EQ(Scenes::Active().Name(), "Test");
}

TEST_F(Lifetimes, EveryoneStoresBeforeAnyoneLeavesAndASecondLaunchFindsNothing) {
    PlayPair();
    Device().GetApplication().SetPaused(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("A pause", "B pause", "A leave", "B leave"));

    // The relaunch has to undo this. The bell is shared by both launches, so a listener left from
    // the first would add a second "A hear".
    Clock::SetTimeScale(0);
    PlayPair();
    At("B").SetActive(false);
    bell.Raise();
    EXPECT_THAT(diary, ElementsAre("B disable", "A hear"));
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace brindle
