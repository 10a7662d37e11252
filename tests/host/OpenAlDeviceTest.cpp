#include <cstdlib>

#include "host/common/OpenAlDevice.hpp"
#include "host/native/GameFiles.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

/// OpenAL's "null" driver mixes as a real one does, into nothing. The clips are long, so none ends in a test.
class OpenAl : public Stage {
protected:
    OpenAl() { setenv("ALSOFT_DRIVERS", "null", 1); }

    AudioClip LongClip(std::string name) const { return {std::move(name), _baked.at("art/sounds/win.ogg")}; }

    static constexpr Playback kSlowly{.pitch = 0.01F};
    const ContentFiles _baked = ReadGameFiles();
};

TEST_F(OpenAl, DecodesEveryBakedSoundAndReportsABrokenOneOnce) {
    OpenAlDevice device;
    for (const auto& [path, bytes] : _baked) {
        if (path.ends_with(".ogg")) EXPECT_NE(device.Play({path, bytes}, {}), VoiceId::None) << path;
    }
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(device.Play({"broken", "OggS"}, {}), VoiceId::None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(OpenAl, CutsTheOldestSoundShortWhenVoicesRunOutButNeverALoop) {
    OpenAlDevice device;
    const VoiceId loop = device.Play(LongClip("loop"), {.loop = true});
    const VoiceId first = device.Play(LongClip("first"), kSlowly);
    VoiceId last = first;
    for (int index = 0; index < 30; ++index) last = device.Play(LongClip(std::to_string(index)), kSlowly);
    EXPECT_FALSE(device.IsPlaying(first));

    device.Stop(first);
    EXPECT_TRUE(device.IsPlaying(last));
    EXPECT_TRUE(device.IsPlaying(loop));
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
}

TEST_F(OpenAl, KeepsAVolleyOfOneClipFromCrowdingOutTheOthers) {
    OpenAlDevice device;
    const VoiceId fanfare = device.Play(LongClip("fanfare"), kSlowly);
    for (int shot = 0; shot < 100; ++shot) device.Play(LongClip("shot"), kSlowly);
    EXPECT_TRUE(device.IsPlaying(fanfare));
}

}  // namespace
}  // namespace brindle
