/*
 * Checks the gain a mix is turned down by, using steady tones whose loudness can be worked out by
 * hand. Lists of sounding voices go to Gain, which gives the level for them, and to Advance, which
 * carries that level through time.
 */
#include <gtest/gtest.h>

#include "engine/audio/MixLevel.hpp"

namespace brindle {
namespace {

constexpr int kRate = 1000;

/// A steady tone of that share of full scale, for that long.
SoundShape Steady(float level, double seconds) {
    return SoundShape(
        std::vector<short>(static_cast<std::size_t>(seconds * kRate), static_cast<short>(level * 32767)),
        kRate);
}

TEST(MixLevel, TurnsEveryVoiceDownTogetherOnlyWhenTheirSumWouldPassTheCeiling) {
    const SoundShape half = Steady(0.5F, 1);
    const MixCeiling ceiling{.peak = 0.8F, .moment = 1, .recent = 1};
    struct Case {
        int voices;
        float gain;
        float expected;
    };
    // Each tone peaks at 0.5, so two at full gain sum to 1 and need 0.8 to stay at the ceiling,
    // and four sum to 2 and need 0.4. Two at half gain sum to 0.5 and are left alone.
    for (const Case& each : {Case{1, 1, 1}, Case{2, 0.5F, 1}, Case{2, 1, 0.8F}, Case{4, 1, 0.4F}}) {
        const std::vector<SoundingVoice> voices(each.voices, {.shape = &half, .gain = each.gain});
        EXPECT_NEAR(MixLevel(ceiling).Gain(voices), each.expected, 1e-4)
            << each.voices << " at " << each.gain;
    }
}

TEST(MixLevel, LooksAheadToWhatStartsAndPastWhatHasEnded) {
    const SoundShape half = Steady(0.5F, 1);
    const MixCeiling ceiling{.peak = 0.8F, .moment = 1, .recent = 1};
    // 1.5 seconds is past the end of a one-second shape, so the second voice adds nothing unless
    // it loops.
    const std::vector<SoundingVoice> ending{{.shape = &half}, {.shape = &half, .seconds = 1.5}};
    EXPECT_EQ(MixLevel(ceiling).Gain(ending), 1);
    const std::vector<SoundingVoice> looping{{.shape = &half},
                                             {.shape = &half, .seconds = 1.5, .loop = true}};
    EXPECT_NEAR(MixLevel(ceiling).Gain(looping), 0.8F, 1e-4);
}

TEST(MixLevel, HoldsABusyStretchDownAndLetsGoOnceItIsOver) {
    const SoundShape half = Steady(0.5F, 100);
    // A lone voice is within the moment's ceiling, but not for long within the stretch's.
    MixLevel level({.peak = 1, .moment = 0.3F, .recent = 0.1F});
    const std::vector<SoundingVoice> busy{{.shape = &half}};
    EXPECT_EQ(level.Gain(busy), 1);
    for (int frame = 0; frame < 600; ++frame) level.Advance(busy, 1.0 / 60);
    // A steady 0.5 has a mean square of 0.25, so bringing it to 0.1 takes a gain of about 0.63.
    EXPECT_NEAR(level.Gain(busy), std::sqrt(0.1F / 0.25F), 0.02F);
    for (int frame = 0; frame < 600; ++frame) level.Advance({}, 1.0 / 60);
    EXPECT_GT(level.Gain(busy), 0.95F);
}

}  // namespace
}  // namespace brindle
