#include <cstdlib>

#include "host/common/OpenAlDevice.hpp"
#include "host/native/GameFiles.hpp"
#include "tests/support/Stage.hpp"
#include "tools/sound/LoopbackSpeaker.hpp"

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

/// The mix as a speaker gets it, rendered on request from the baked sounds.
class Mix : public testing::Test {
protected:
    explicit Mix(ClipDecoding decoding = {}) : _speaker(std::move(decoding)) {}

    AudioClip Clip(const std::string& name) const { return {name, _baked.at("art/sounds/" + name + ".ogg")}; }

    struct Heard {
        float peak = 0;
        double power = 0;  ///< The mean square.
    };

    /// What plays for that long, a game's frame at a time.
    Heard Listen(double seconds) {
        constexpr int kFramesPerSecond = 60;
        const auto frames = static_cast<int>(seconds * kFramesPerSecond);
        std::vector<float> samples(static_cast<std::size_t>(LoopbackSpeaker::kRate / kFramesPerSecond) * 2);
        Heard heard;
        for (int frame = 0; frame < frames; ++frame) {
            _device.Mix(1.0F / kFramesPerSecond);
            _speaker.Render(samples);
            for (const float sample : samples) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                heard.power +=
                    static_cast<double>(sample) * sample / static_cast<double>(samples.size() * frames);
            }
        }
        return heard;
    }

    const ContentFiles _baked = ReadGameFiles();
    LoopbackSpeaker _speaker;
    OpenAlDevice& _device = _speaker.Device();
};

TEST_F(Mix, HoldsTheBusiestMomentUnderTheCeilingWithoutSilencingIt) {
    // A boss fight with every seat firing, as the chest opens.
    const std::vector<std::pair<std::string, float>> crowd{{"shotPistol", 0.5F},  {"shotRifle", 0.5F},
                                                           {"shotSmg", 0.5F},     {"shotShotgun", 0.5F},
                                                           {"shotSniper", 0.5F},  {"missile", 0.5F},
                                                           {"explosion", 0.75F},  {"bossRoar", 0.6F},
                                                           {"zombieDie1", 0.25F}, {"zombieDie2", 0.25F},
                                                           {"zombieDie3", 0.25F}, {"chestOpen", 1},
                                                           {"coins", 1},          {"win", 1}};
    float peaks = 0;
    double loudestAlone = 0;
    for (const auto& [name, volume] : crowd) {
        const VoiceId voice = _device.Play(Clip(name), {.volume = volume});
        const Heard alone = Listen(1);
        _device.Stop(voice);
        peaks += alone.peak;
        loudestAlone = std::max(loudestAlone, alone.power);
    }
    ASSERT_GT(peaks, 1) << "together they could clip";

    _device.Play(Clip("music"), {.loop = true});
    for (const auto& [name, volume] : crowd) _device.Play(Clip(name), {.volume = volume});
    const Heard together = Listen(1);
    EXPECT_LE(together.peak, 0.89F) << "a true peak of -1 dB";
    // Held near the level of a busy stretch, which the loudest of them alone stands above by no more than 6
    // dB.
    EXPECT_GE(together.power, loudestAlone / 4);
}

TEST_F(Mix, StartsAClipOnceInTheSameMoment) {
    const VoiceId first = _device.Play(Clip("coin"), {});
    EXPECT_EQ(_device.Play(Clip("coin"), {}), VoiceId::None);
    EXPECT_TRUE(_device.IsPlaying(first));
    Listen(0.1);
    EXPECT_NE(_device.Play(Clip("coin"), {}), VoiceId::None);
}

/// Clips decoded a part a frame, as in a browser: at 60 frames a second, 2.7 s of the baked sounds a second.
class MixDecodedInParts : public Mix {
protected:
    static constexpr std::size_t kSamplesPerFrame = 1000;
    MixDecodedInParts() : Mix({.samplesPerFrame = kSamplesPerFrame}) {}
};

TEST_F(MixDecodedInParts, StartsTheMusicOnceItIsDecodedAndNoSoundTooLate) {
    // The 46 s of music take 17 s at this pace, the 1.4 s fanfare half a second, the 0.6 s coin a fifth.
    const VoiceId music = _device.Play(Clip("music"), {.loop = true});
    const VoiceId fanfare = _device.Play(Clip("win"), {});
    EXPECT_TRUE(_device.IsPlaying(fanfare));
    EXPECT_EQ(Listen(1).power, 0);
    EXPECT_TRUE(_device.IsPlaying(music));
    EXPECT_FALSE(_device.IsPlaying(fanfare)) << "it would come too late to belong to what it was played for";

    const VoiceId stopped = _device.Play(Clip("coins"), {});
    _device.Stop(stopped);
    const VoiceId coin = _device.Play(Clip("coin"), {});
    EXPECT_GT(Listen(0.25).power, 0) << "the coin goes before the music";
    EXPECT_TRUE(_device.IsPlaying(coin));

    Listen(17);
    EXPECT_GT(Listen(1).power, 0) << "the music, long after the coin";
    EXPECT_TRUE(_device.IsPlaying(music));
    EXPECT_FALSE(_device.IsPlaying(stopped));
    _device.Stop(music);
    EXPECT_FALSE(_device.IsPlaying(music));
}

}  // namespace
}  // namespace brindle
