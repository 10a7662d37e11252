/*
 * Taps the real settings panel and listens for what the SettingsManager still lets through. Sounds
 * are requested in four ways, two for the main mode and two for the zombie hunt, and scene events
 * decide which pair is audible. The last test relaunches the game to show that the switches are
 * saved.
 */
#include "tests/support/Shell.hpp"

namespace brindle {
namespace {

class Settings : public Shell {
protected:
    Settings() {
        PlayInterface(R"("/SettingsButton": {"extends": "ui/kit/IconButton"},
            "/Settings": {"extends": "ui/main/Settings"})");
    }

    /// The pitches of whatever the four ways to play a sound let through.
    std::vector<float> Heard() {
        std::vector<float> pitches;
        auto& manager = The<SettingsManager>();
        const AudioClip clip{"probe", {}};
        // A refused sound leaves the count unchanged and adds no pitch, so the result shows which
        // requests passed, in order.
        const auto listen = [&](const auto& play) {
            const int before = Device().Audio().Count();
            play();
            if (Device().Audio().Count() > before) pitches.push_back(Device().Audio().Last().playback.pitch);
        };
        listen([&] { manager.PlaySound(clip, 1); });
        listen([&] { manager.PlayMainSound_WithPitch(clip, 6, 1); });
        listen([&] { manager.ZombieHuntPlaySound(clip, 1); });
        listen([&] { manager.ZombieHuntPitchPlaySound(clip, 6, 1); });
        return pitches;
    }
};

TEST_F(Settings, OnlyTheModeOnScreenIsHeardButButtonsClickInBoth) {
    // The main mode plays a requested pitch of 6 at 4, while the hunt keeps the 6. That difference
    // tells the two modes apart.
    EXPECT_THAT(Heard(), testing::ElementsAre(1, 4));
    SceneBootstrapper::OnZombieHuntLoaded.Raise();
    EXPECT_THAT(Heard(), testing::ElementsAre(1, 6));
    Tap("SettingsButton");
    EXPECT_EQ(Device().Audio().Count("click"), 1);
    SceneBootstrapper::OnZombieHuntUnLoaded.Raise();
    EXPECT_THAT(Heard(), testing::ElementsAre(1, 4));
}

TEST_F(Settings, EachSwitchTakesEffectAtOnce) {
    Tap("SettingsButton");
    // The panel needs a moment after opening before its switches are tapped.
    RunFor(0.3);
    // Everything starts switched on, so the first round turns it off and the second turns it on
    // again.
    for (const bool on : {false, true}) {
        Tap("Body/Sound");
        EXPECT_EQ(Heard().empty(), !on);
        EXPECT_EQ(At("Sound/Icon").Get<Image>().GetSprite().Name(), on ? "soundOn" : "soundOff");

        Tap("Body/Music");
        EXPECT_EQ(Device().Audio().Loops().size(), on ? 1U : 0U);

        Tap("Body/Vibration");
        The<SettingsManager>().Vibrate(HapticPreset::LightImpact);
        // The request in the first round is swallowed, so the total is still only 1 after the
        // second.
        EXPECT_EQ(Device().Motor().Count(), on ? 1 : 0);
    }
}

TEST_F(Settings, TheSwitchesSurviveARestart) {
    const auto launch = [&] {
        PlayGame();
        RunFrames();
        // Each launch loads the settings asset afresh, so the pointer from the launch before must
        // be replaced.
        return &Library::Load<GameSettings>("GameSettings");
    };
    GameSettings* settings = launch();
    ASSERT_EQ(Device().Audio().Loops().size(), 1U);
    settings->SetSoundOn(false);
    settings->SetMusicOn(false);

    settings = launch();
    EXPECT_THAT(Heard(), testing::IsEmpty());
    EXPECT_THAT(Device().Audio().Loops(), testing::IsEmpty());
    // The untouched switch keeps its default beside the two that were saved.
    EXPECT_TRUE(settings->IsVibrationOn());
    EXPECT_EQ(TextOf("Body/Music/Label"), "Music off");
}

}  // namespace
}  // namespace brindle
