/*
 * Checks how panels, popups, warnings, red dots and resource counters appear, change and go away.
 * A test plays a JSON interface, or one that PlayPanel assembles, then taps buttons, changes
 * currencies or raises game events, lets time run and reads back what is shown. Many expectations
 * rest on elapsed time, so the order of the RunFor calls and the actions between them is part of
 * what is tested.
 */
#include "engine/ui/Interface.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/views/PopupScaleEffect.hpp"
#include "game/foundation/views/UIPanelManager.hpp"
#include "game/foundation/views/ViewCondition.hpp"
#include "tests/support/Shell.hpp"

namespace brindle {
namespace {

class Views : public Shell {
protected:
    static bool IsShown(std::string_view path) { return Interface::IsShown(At(path)); }

    // The shell text lands after a comma among the UIPanelManager's fields, so it must hold at
    // least one field and no leading comma. The second popup, Other, is there to show that opening
    // the panel leaves other popups hidden.
    void PlayPanel(const std::string& shell) {
        PlayInterface(R"(
            "ViewController": {"allViews": ["Warning"], "allPopups": ["Other"]},
            "/Other": {"Rect": {}, "ObjectView": {}},
            "/Panel": {"extends": "ui/kit/Popup", "PanelView": {}, "UIPanelManager": {"openButton": "Open", )" +
                      shell + R"(}},
            "/Open": {"extends": "ui/kit/Button", "Rect": {"anchor": "top"}},
            "/Warning": {"CanvasGroup": {}, "WarningUIText": {"warningText": "Line"}, "/Line": {"Text": {}}})");
    }
};

TEST_F(Views, AreFoundByExactTypeAndHiddenUntilTheSplashEnds) {
    PlayBehindSplash(R"(
        "ViewController": {"allViews": ["Top", "Offer"]},
        "/Top": {"CanvasGroup": {}, "TopPanel": {"hideOnStart": false}},
        "/Offer": {"CanvasGroup": {}, "RewardedPanel": {}})");
    EXPECT_FALSE(IsShown("Top"));
    // Nothing shows before this event. Afterwards Top appears because its hideOnStart is false,
    // while Offer, which does not set the field, stays hidden.
    SceneBootstrapper::OnSplashScreenFinished.Raise();
    EXPECT_TRUE(IsShown("Top"));
    EXPECT_FALSE(IsShown("Offer"));

    EXPECT_EQ(The<ViewController>().GetView<TopPanel>(), At("Top").Find<View>());
    EXPECT_EQ(The<ViewController>().GetView<GroupView>(), nullptr);
    EXPECT_EQ(Logged("The View (GroupView) you have attempted to call"), 1);
}

TEST_F(Views, TwoOfOneTypeAreAContentFault) {
    // The two objects differ in name, so it is the shared view type alone that makes loading
    // throw.
    EXPECT_ANY_THROW(PlayInterface(R"(
        "ViewController": {"allViews": ["A", "B"]}, "/A": {"UpgradeView": {}}, "/B": {"UpgradeView": {}})"));
}

TEST_F(Views, TheOpenButtonTakesTurnsAndKeepsItsOtherListeners) {
    PlayPanel(R"("closePanelButtonSprite": "buttonRed", "openPanelButtonSprite": "buttonGreen")");
    int taps = 0;
    // This listener is added after the interface has set up its own, and the count of 3 proves
    // that switching between opening and closing does not drop it.
    At("Open").Get<Button>().OnClick.Add(At("Open"), [&] { ++taps; });
    for (const bool opens : {true, false, true}) {
        Tap("Open");
        EXPECT_EQ(IsShown("Panel"), opens);
        // The red sprite belongs to the open state, when the next tap closes the panel.
        EXPECT_EQ(At("Open").Get<Image>().GetSprite().Name(), opens ? "buttonRed" : "buttonGreen");
    }
    EXPECT_EQ(taps, 3);
    // Three taps give two openings and one closing, so the popup sound goes with openings.
    EXPECT_EQ(Device().Audio().Count("popup"), 2);
    EXPECT_FALSE(IsShown("Other"));

    RunFor(0.3);
    Tap("Card/Body");
    EXPECT_TRUE(IsShown("Panel")) << "the card shields the backdrop";
    Tap("Card/Close");
    EXPECT_FALSE(IsShown("Panel"));
}

TEST_F(Views, ALockedPanelWarnsAndASecondWarningStartsOver) {
    PlayPanel(R"("isLocked": true, "lockedText": "Not yet")");
    const float rest = MiddleOf("Line").y;
    Tap("Open");
    RunFor(3);
    EXPECT_FALSE(IsShown("Panel"));
    EXPECT_EQ(TextOf("Line"), "Not yet");
    EXPECT_GT(MiddleOf("Line").y, rest + 90);

    // The second tap comes while the first warning is still up, some 3 seconds in. The line must
    // be back at its resting height and nearly opaque, and its time must count anew: still shown 3
    // seconds later, gone by 3.6. A timer left from the first tap would hide it too early.
    Tap("Open");
    EXPECT_NEAR(MiddleOf("Line").y, rest, 2);
    EXPECT_GT(At("Line").Get<Text>().Alpha(), 0.95F);
    RunFor(3);
    EXPECT_TRUE(The<WarningUIText>().IsShown());
    RunFor(0.6);
    EXPECT_FALSE(The<WarningUIText>().IsShown());
}

TEST_F(Views, ARedDotIsLitWhileAnySenderIs) {
    PlayInterface(R"(
        "/Gems": {"ResourceNotificationSender": {"resource": "currencies/Gem", "minRequiredAmount": 5}},
        "/Stars": {"ResourceNotificationSender": {"resource": "currencies/Star"}},
        "/Menu": {"extends": "ui/kit/IconButton",
                  "NotificationReceiver": {"redDot": "Dot", "notificationSenders": ["Gems", "Stars"]}})");
    // Both balances are set on each call, so a case does not depend on the one before it. The gem
    // minimum is inclusive: 4 leaves the dot dark and 5 lights it. The star sender names no
    // minimum and lights at 1 but not at 0.
    const auto isLitAt = [](int gems, int stars) {
        Currency("Gem").SetCurrent(gems);
        Currency("Star").SetCurrent(stars);
        return IsShown("Dot");
    };
    EXPECT_FALSE(isLitAt(4, 0));
    EXPECT_TRUE(isLitAt(5, 0));
    EXPECT_TRUE(isLitAt(0, 1));
    EXPECT_FALSE(isLitAt(0, 0));
}

TEST_F(Views, AConditionShowsAViewThatSwitchedItsOwnObjectOff) {
    files["Lesson.json"] = R"({"type": "TutorialInfoSO", "id": "lesson"})";
    PlayInterface(R"("/Gated": {"Rect": {}, "ObjectView": {}, "ViewCondition": {"condition": "Lesson"}})");
    EXPECT_FALSE(IsShown("Gated"));
    // The gated object is switched off by now, so the condition has to hear of the finished lesson
    // without relying on its own object being active.
    Library::Load<TutorialInfoSO>("Lesson").SetCompletedTutorial(true);
    EXPECT_TRUE(IsShown("Gated"));
    EXPECT_TRUE(The<ViewCondition>().MeetCondition());
    // The global switch overrides the condition: the lesson is still completed, yet the condition
    // no longer counts as met.
    ViewCondition::SetViewConditionsActive(false);
    EXPECT_FALSE(The<ViewCondition>().MeetCondition());
}

TEST_F(Views, APopupThatOpensWhileClosingStaysOpen) {
    Play(R"({"/Card": {}})");
    PopupScaleEffect effect(At("Card"));
    int closes = 0;
    effect.SetClosePopupEffect(1, [&] { ++closes; });
    RunFor(0.2);
    // Opening 0.2 seconds into a one-second close must cancel that close along with its callback.
    // The single close counted at the end comes from the later, undisturbed one; a surviving first
    // callback would make it 2.
    effect.SetOpenPopupEffect(0.3F);
    RunFor(1);
    EXPECT_EQ(At("Card").LocalScale(), Vec3(1));
    effect.SetClosePopupEffect(0.3F, [&] { ++closes; });
    RunFor(0.4);
    EXPECT_EQ(closes, 1);
}

TEST_F(Views, TheResourceBarFollowsBalancesAndTheHunt) {
    PresetSave("OpenGate_CompletedQuest", true);
    PlayInterface(R"("/Counters": {"extends": "ui/main/Counters",
        "ResourceManager": {"levelProgress": null, "zombieHuntProgress": null, "canvasGroups": null}})");
    Currency("Money").SetCurrent(1299);
    // Counters cut the figure instead of rounding it: 1299 would round to 1.3K.
    EXPECT_EQ(TextOf("Money/Value"), "1.2K");
    EXPECT_FALSE(IsShown("Money/Multiplier"));

    ASSERT_FALSE(IsShown("Stars"));
    // Multipliers combine by multiplication, so 2 and 3 give x6 and not x5. They are added while
    // the star counter is hidden, and it must be up to date once the hunt shows it.
    Currency("Star").AddMultiplier(2);
    Currency("Star").AddMultiplier(3);
    SceneBootstrapper::OnZombieHuntLoaded.Raise();
    EXPECT_TRUE(IsShown("Stars/Multiplier")) << "it changed while the counter was hidden";
    EXPECT_EQ(TextOf("Stars/Multiplier/Label"), "x6");
    EXPECT_FALSE(IsShown("Villagers"));

    SceneBootstrapper::OnZombieHuntUnLoaded.Raise();
    EXPECT_FALSE(IsShown("Stars"));
    EXPECT_TRUE(IsShown("Villagers"));
}

TEST_F(Views, ACounterCountsACollectedAmountUpAsItsIconsLandAndShowsAPriceAtOnce) {
    PresetSave("OpenGate_CompletedQuest", true);
    PlayInterface(R"("/Counters": {"extends": "ui/main/Counters",
        "ResourceManager": {"levelProgress": null, "zombieHuntProgress": null, "canvasGroups": null}})");
    ResourceSO& money = Currency("Money");
    money.SetCurrent(100);
    RunFrames();
    // The amount comes first and its icons are sent after it, as a quest's reward does.
    money.SetCurrent(1600);
    GameEvents::OnCollectEffect.Raise(ResourceType::Money, {500, 500}, 15);
    RunFor(1.2);
    EXPECT_EQ(TextOf("Money/Value"), "100") << "no icon has landed yet";
    // The counter shows the balance less what is still on its way: 1560 - 1500 = 60. The price of
    // 40 is therefore visible at once, although none of the 1500 has been counted in.
    money.SetCurrent(1560);
    RunFrames();
    EXPECT_EQ(TextOf("Money/Value"), "60") << "a price shows at once";
    RunFor(0.8);
    const std::string halfway = TextOf("Money/Value");
    EXPECT_NE(halfway, "60");
    EXPECT_NE(halfway, "1.5K");
    RunFor(0.8);
    EXPECT_EQ(TextOf("Money/Value"), "1.5K");
}

TEST_F(Views, TheSplashFillsTheTitleAtLaunchAndTheRoadAfterwards) {
    Play("{}");
    // Both passes load the same scene, and the name in the loop serves just to check the result.
    // The screen itself must show the title the first time and the road the second.
    for (const std::string layout : {"Title", "Travel"}) {
        Scenes::Load("Splash");
        RunFor(1);
        EXPECT_EQ(IsShown("Screen/Title"), layout == "Title");
        EXPECT_EQ(IsShown("Screen/Travel"), layout == "Travel");
        // Half full after one second means a fill of two seconds, so 1.1 seconds more are enough
        // for 100%.
        EXPECT_NEAR(At(layout + "/Safe/Bar/Fill").Get<Image>().FillAmount(), 0.5, 0.03);
        RunFor(1.1);
        EXPECT_EQ(TextOf(layout + "/Safe/Bar/Label"), "100%");
        Scenes::Unload("Splash");
        RunFrames(2);
    }
}

}  // namespace
}  // namespace brindle
