/*
 * Plays small scenes with an AudioSource and checks what reached the silent device. Its list of
 * loops shows what would be heard now, while its counts and last sound show what was ever started,
 * so a restart can be told from a loop that simply went on.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/content/ContentError.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

class AudioSources : public Stage {
protected:
    AudioSource& PlayMusic() {
        Play(R"({"/Radio": {"AudioSource": {"clip": "music", "loop": true, "playOnEnable": true}}})");
        return The<AudioSource>();
    }

    const SilentAudioDevice& Heard() { return Device().Audio(); }
};

TEST_F(AudioSources, ReportASoundThatWasNotBakedAndAVolumeOutOfRange) {
    // Both mistakes must be named in a single message, so the first one found may not end the
    // check.
    EXPECT_THAT([&] { Play(R"({"/Radio": {"AudioSource": {"clip": "kazoo", "volume": 3}}})"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("kazoo"), HasSubstr("from 0 to 1"))));
}

TEST_F(AudioSources, PlayTheirClipOnceOverWithOneShotsOnTop) {
    AudioSource& source = PlayMusic();
    source.Play();
    source.SetVolume(0.25F);
    source.SetPitch(2);
    source.PlayOneShot({"click", {}});
    source.PlayOneShot({});

    ASSERT_THAT(Heard().Loops(), SizeIs(1));
    EXPECT_EQ(Heard().Loops()[0].playback.volume, 0.25F);
    // One start came from playOnEnable and one from Play, yet a single loop is left, so the second
    // replaced the first. The new volume therefore reached the running loop without a third start.
    EXPECT_EQ(Heard().Count("music"), 2);
    // The one-shot without a clip came later, but started nothing.
    EXPECT_EQ(Heard().Last().clip, "click");
    EXPECT_EQ(Heard().Last().playback.volume, 0.25F);
    EXPECT_EQ(Heard().Last().playback.pitch, 2);
}

TEST_F(AudioSources, AreSilentWhileDisabledAndOnceDestroyed) {
    AudioSource& source = PlayMusic();
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot({"click", {}});
    EXPECT_FALSE(source.IsPlaying());
    // The one start is PlayMusic's own; neither call made while disabled adds to it.
    EXPECT_EQ(Heard().Count(), 1);

    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
    source.Self().Destroy();
    RunFrames();
    EXPECT_THAT(Heard().Loops(), IsEmpty());
}

TEST_F(AudioSources, WaitInTheBackgroundAndLeaveNothingToTheNextLaunch) {
    PlayMusic();
    Device().GetApplication().SetPaused(true);
    EXPECT_THAT(Heard().Loops(), IsEmpty());
    Device().GetApplication().SetPaused(false);
    EXPECT_THAT(Heard().Loops(), SizeIs(1));

    Device().GetApplication().SetPaused(true);
    PlayMusic();
    // One loop shows two things: had the pause carried over, none would be listed, and had the
    // earlier loop survived, there would be two.
    EXPECT_THAT(Heard().Loops(), SizeIs(1));
}

}  // namespace
}  // namespace brindle
