/*
 * Feeds raw touches and keys to the input layer and checks what reaches the game. The actions of
 * the player's map append their names to one string, which shows both what was performed and in
 * what order. Feed runs a frame after its touch, while Input::FeedTouch alone lets several land in
 * the same frame.
 */
#include "engine/input/ActionMap.hpp"
#include "engine/input/Input.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class Fingers : public Stage {
protected:
    void SetUp() override {
        Play("{}");
        player.emplace("input/Player").Enable();
        for (InputAction& action : player->Actions()) {
            action.Performed.Add(*player, [this, &action] { performed += action.Name() + ";"; });
        }
    }

    void Feed(TouchPhase phase, Vec2 position, int finger = 7) {
        Input::FeedTouch(finger, phase, position);
        RunFrames();
    }

    std::optional<ActionMap> player;
    std::string performed;
};

TEST_F(Fingers, AWobblyTapWithinOneFrameIsAPressAndAReleaseOnOneSpot) {
    Input::FeedTouch(7, TouchPhase::Began, {500, 500});
    Input::FeedTouch(7, TouchPhase::Moved, {510, 490});
    Feed(TouchPhase::Ended, {512, 495});
    EXPECT_EQ(performed, "Press;Release;");
    // The wobble of 12 by 5 is dropped, so the release lands where the press did.
    EXPECT_EQ(Input::Position(), Vec2(500, 500));
    EXPECT_EQ(Input::Delta(), Vec2(0));
}

TEST_F(Fingers, OnlyTheFirstIsThePointerAndAThirdDoesNotCount) {
    // A finger's y is its number, so the later move of finger 7 to 57 gives a delta of 50.
    for (const int finger : {7, 8, 9}) Feed(TouchPhase::Began, Vec2(100, finger), finger);
    Feed(TouchPhase::Ended, {900, 900}, 9);
    Feed(TouchPhase::Moved, {300, 8}, 8);
    EXPECT_EQ(Input::Position(1), Vec2(300, 8));
    EXPECT_EQ(Input::Delta(), Vec2(0));
    Feed(TouchPhase::Moved, {100, 57});
    EXPECT_EQ(Input::Delta(), Vec2(0, 50));
    EXPECT_EQ(performed, "Press;");
}

TEST_F(Fingers, NoReleaseFollowsAPauseOrAMapThatWasOffMeanwhile) {
    Feed(TouchPhase::Began, {1, 1});
    Device().GetApplication().SetPaused(true);
    EXPECT_FALSE(Input::IsPressed());
    Device().GetApplication().SetPaused(false);
    // The pause has already let go of the press, so this end has nothing left to release.
    Feed(TouchPhase::Ended, {1, 1});

    Feed(TouchPhase::Began, {1, 1});
    player->Disable();
    player->Enable();
    Feed(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(performed, "Press;Press;");
}

TEST_F(Fingers, HotkeysLastOneFrameAndNeedDebugMode) {
    for (const bool isDebug : {false, true}) {
        player.reset();
        Device().Settings().isDebug = isDebug;
        Device().Restart(0);
        // Fed in lower case but asked for in upper case.
        Input::FeedKey('m');
        RunFrames();
        EXPECT_EQ(Input::KeyWentDown('M'), isDebug);
        RunFrames();
        EXPECT_FALSE(Input::KeyWentDown('M'));
    }
}

}  // namespace
}  // namespace brindle
