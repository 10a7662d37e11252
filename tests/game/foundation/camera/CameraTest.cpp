/*
 * Plays a small town and checks how touches select things, move the camera and open workshops, and
 * how pinches, input maps and camera shakes behave. Tappable objects note in one shared list what
 * happens to them, and those on the Town layer also raise the workshop events that the camera
 * answers. The fixture's finger works in screen points, so a test looks up where an object stands
 * on the screen before touching it. Reading the list empties it.
 */
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/CameraMovement.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stage creates the tappable objects from content, so they have no way to the fixture and
// write here instead. SetUp clears what an earlier test left.
std::vector<std::string> selections;

/// Those on the "Town" layer behave as workshops do.
class Tappable final : public Component, public ISelectable, public IPlayerActions {
public:
    bool CanToggle() const override { return Self().GetLayer() == Layer::Named("Town"); }
    void OnSelect() override {
        selections.push_back("+" + Self().Name());
        if (CanToggle()) GameEvents::OnOpenWorkshopPanel.Raise(Position());
    }
    void OnDeselect() override {
        selections.push_back("-" + Self().Name());
        if (CanToggle()) GameEvents::OnCloseWorkshopPanel.Raise();
    }

    void OnPress(const InputAction&) override {}
    // A bare name, without a sign, marks a call that came through an input map and not through
    // selection.
    void OnRelease(const InputAction&) override { selections.push_back(Self().Name()); }
};

class CameraTest : public Stage {
protected:
    void SetUp() override {
        selections.clear();
        // The type has to be known before Play reads content that names it.
        types.Add<Tappable>();
        // Walker stands close in front of Gate, on the Zombie layer. Taps on Gate must still find
        // Gate, so Walker's name may not turn up in the list.
        Play(R"({"/Installer": {"ArtLevelInstaller": {}},
                 "/Eye": {"extends": "town/TownCamera", "CameraShaker": {}},
                 "/Gate": {"position": [0, 0, 6], "Tappable": {}, "BoxCollider": {}},
                 "/Walker": {"position": [0, 1.2, 5], "layer": "Zombie", "Tappable": {}, "SphereCollider": {}},
                 "/Bar": {"position": [3, 0, -2], "layer": "Town", "Tappable": {}, "BoxCollider": {}},
                 "/Gym": {"position": [1, 0, -3], "layer": "Town", "Tappable": {}, "BoxCollider": {}},
                 "/Screen": {"active": false, "Canvas": {}, "/Cover": {"Rect": {"size": 9000}, "Image": {}}}})");
    }

    static Vec2 OnScreen(std::string_view name) { return The<Camera>().WorldToScreen(At(name).Position()); }
    static std::vector<std::string> Selections() { return std::exchange(selections, {}); }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::FeedTouch(finger, phase, point);
        RunFrames();
    }

    void Drag(Vec2 from, Vec2 way) {
        Finger(TouchPhase::Began, from);
        for (const float share : {0.25F, 0.5F, 1.0F}) Finger(TouchPhase::Moved, from + way * share);
        Finger(TouchPhase::Ended, from + way);
    }

    // A tap is a drag of no length: the finger still reports three moves, all on the same spot,
    // and these must not count as dragging.
    void Tap(std::string_view name) { Drag(OnScreen(name), Vec2(0)); }
};

TEST_F(CameraTest, ATapSelectsWhatTheCameraShowsAndTheNextPressDeselectsIt) {
    Tap("Gate");
    Tap("Gate");
    Drag({100, 100}, Vec2(0));
    Drag(OnScreen("Gate") - Vec2(200, 0), {200, 0});
    // The press of the second tap deselects Gate and its release selects it again. The tap on
    // empty ground then deselects it, and the drag that ends on Gate selects nothing.
    EXPECT_THAT(Selections(), ElementsAre("+Gate", "-Gate", "+Gate", "-Gate"));

    Tap("Gate");
    At("Gate").Destroy();
    RunFrames();
    Tap("Bar");
    // Gate was destroyed while selected, so no "-Gate" is noted, and the next tap works as usual.
    EXPECT_THAT(Selections(), ElementsAre("+Gate", "+Bar"));
}

TEST_F(CameraTest, ATouchThatBeginsOnTheInterfaceNeverReachesTheTown) {
    Tap("Gate");
    const Vec2 gate = OnScreen("Gate");
    At("Screen").SetActive(true);
    RunFrames();
    Drag(gate, {0, 300});
    Finger(TouchPhase::Began, gate);
    // The cover goes away while the finger is down. The touch began on it, though, so its release
    // must not reach Gate.
    At("Screen").SetActive(false);
    Finger(TouchPhase::Ended, gate);

    // Gate was selected before the cover came, and neither touch has even deselected it.
    EXPECT_THAT(Selections(), ElementsAre("+Gate"));
    EXPECT_EQ(OnScreen("Gate"), gate);
}

TEST_F(CameraTest, TheGroundFollowsAFingerUpAndDownWithinTheBounds) {
    const Vec3 start = At("Eye").Position();
    const Vec2 gate = OnScreen("Gate");
    Drag(gate, {150, -300});
    // The ground follows the finger's 300 downwards to within a pixel; the 150 sideways are
    // ignored.
    EXPECT_LT(glm::distance(OnScreen("Gate"), gate - Vec2(0, 300)), 1);

    Drag({500, 100}, {0, 2000});
    // A pull of 2000 runs into the bound, which stops the camera 8 behind where it started.
    EXPECT_EQ(At("Eye").Position(), start - kForward * 8.0F);
}

TEST_F(CameraTest, OnASquatScreenTheViewWidensAndTheGroundStillFollowsTheFinger) {
    Screen::SetPixels({810, 1080});
    Restart();
    RunFrames();
    // That is about 18.67 instead of the usual 16.
    EXPECT_NEAR(The<Camera>().Size(), 16 * 1680.0F / 1440, 0.01);
    const Vec2 gate = OnScreen("Gate");
    Drag(gate, {0, -150});
    EXPECT_LT(glm::distance(OnScreen("Gate"), gate - Vec2(0, 150)), 1);
}

TEST_F(CameraTest, TheTownIsDeafWhileTheHuntIsLoaded) {
    const Vec2 gate = OnScreen("Gate");
    Finger(TouchPhase::Began, gate);
    // The hunt loads while the finger is down, so even the touch already begun must come to
    // nothing.
    SceneBootstrapper::OnZombieHuntLoaded.Raise();
    Finger(TouchPhase::Ended, gate);
    Tap("Gate");
    Drag(gate, {0, 300});
    EXPECT_THAT(Selections(), IsEmpty());
    EXPECT_EQ(OnScreen("Gate"), gate);

    SceneBootstrapper::OnZombieHuntUnLoaded.Raise();
    Tap("Gate");
    EXPECT_THAT(Selections(), ElementsAre("+Gate"));
}

TEST_F(CameraTest, ThePlayersFramingReturnsEvenWhenAPanelOpensDuringAClosingMove) {
    // The player's own framing has to differ from the starting one, or the check at the end could
    // not tell them apart.
    Drag({100, 1000}, {0, 200});
    const Vec3 own = At("Eye").Position();
    Tap("Bar");
    RunFor(0.3);
    EXPECT_EQ(The<Camera>().Size(), 8);
    EXPECT_NEAR(OnScreen("Bar").x, Screen::kWidth / 2, 1);
    // The workshop stands about two thirds up the screen.
    EXPECT_NEAR(OnScreen("Bar").y / Screen::Size().y, 0.66, 0.03);

    // The press on empty ground deselects Bar and so starts the move back. A tenth of a second
    // later Gym opens, while the camera is still on its way. Taking the view of that moment for
    // the player's own would bring back a wrong framing at the end.
    Finger(TouchPhase::Began, {100, 100});
    RunFor(0.1);
    GameEvents::OnOpenWorkshopPanel.Raise(At("Gym").Position());
    Finger(TouchPhase::Canceled, {100, 100});
    RunFor(0.3);
    // Dragging stays switched off for as long as a panel is open, even though a closing move had
    // begun.
    EXPECT_FALSE(The<CameraMovement>().IsEnabled());

    GameEvents::OnCloseWorkshopPanel.Raise();
    // A second closing without an opening must change nothing.
    GameEvents::OnCloseWorkshopPanel.Raise();
    RunFor(0.3);
    EXPECT_EQ(At("Eye").Position(), own);
    EXPECT_EQ(The<Camera>().Size(), 16);
    EXPECT_TRUE(The<CameraMovement>().IsEnabled());
}

TEST_F(CameraTest, OnASquatScreenAWorkshopStandsAsHighAndSmallerSoThatItFitsAboveItsPanel) {
    Screen::SetPixels({810, 1080});
    RunFrames();
    Tap("Bar");
    RunFor(0.3);
    // The larger view, about 9.33 instead of 8, makes the workshop look smaller, while its height
    // on the screen stays about the same.
    EXPECT_NEAR(The<Camera>().Size(), 8 * 1680.0F / 1440, 0.01);
    EXPECT_NEAR(OnScreen("Bar").y / Screen::Size().y, 0.65, 0.01);
}

TEST_F(CameraTest, ASecondTapClosesAWorkshopAndAThirdOpensItAgain) {
    for (int tap = 0; tap < 3; ++tap) {
        // The camera moves when a workshop opens or closes, so Bar has to be looked up again for
        // every tap.
        const Vec2 bar = OnScreen("Bar");
        // No frame runs between the two phases: press and release arrive together, as with a very
        // quick tap.
        Input::FeedTouch(0, TouchPhase::Began, bar);
        Finger(TouchPhase::Ended, bar);
        RunFor(0.3);
    }
    EXPECT_THAT(Selections(), ElementsAre("+Bar", "-Bar", "+Bar"));
}

TEST_F(CameraTest, APinchReportsTheChangeInTheFingersDistance) {
    std::vector<float> pinches;
    The<CameraMovement>().Controller().OnPinch.Add(At("Eye"),
                                                   [&](float change) { pinches.push_back(change); });
    for (int pinch = 0; pinch < 2; ++pinch) {
        Finger(TouchPhase::Began, {100, 100});
        Finger(TouchPhase::Began, {300, 100}, 1);
        Finger(TouchPhase::Moved, {400, 100}, 1);
        Finger(TouchPhase::Moved, {470, 100}, 1);
        Finger(TouchPhase::Ended, {470, 100}, 1);
        Finger(TouchPhase::Ended, {100, 100});
    }
    // The fingers start 200 apart, then stand at 300 and at 370. Only the second move is reported,
    // as 370 - 300 = 70, and the second pinch starts afresh instead of comparing with the first.
    EXPECT_THAT(pinches, ElementsAre(70, 70));
}

TEST_F(CameraTest, AMapsCallbacksCanBeReplaced) {
    PlayerInteractions map;
    map.Enable();
    map.AddCallbacks(At("Bar").Get<Tappable>());
    // This drops Bar, which was added just before, so none of the releases noted below is Bar's.
    map.SetCallbacks(At("Gym").Get<Tappable>());
    map.AddCallbacks(At("Gym").Get<Tappable>());
    Drag({100, 100}, Vec2(0));
    EXPECT_THAT(Selections(), ElementsAre("Gym", "Gym", "Gym"));
}

TEST_F(CameraTest, OverlappingShakesEndAtTheTrueRestPosition) {
    const Vec3 rest = At("Eye").LocalPosition();
    for (int shake = 0; shake < 3; ++shake) {
        // A new shake begins before the last has ended. Were the shaken position taken for the
        // rest position, the camera would end up displaced.
        The<CameraShaker>().ShakeCamera(0.1F, 0.1F);
        RunFrames(4);
        EXPECT_NE(At("Eye").LocalPosition(), rest);
    }
    RunFor(0.1);
    EXPECT_EQ(At("Eye").LocalPosition(), rest);
}

}  // namespace
}  // namespace brindle
