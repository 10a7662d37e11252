/*
 * Feeds a pacer ten seconds of display refreshes at several rates and checks how many become
 * frames and how much time those frames add up to.
 */
#include <gtest/gtest.h>

#include "host/common/FramePacer.hpp"

namespace brindle {
namespace {

TEST(FramePacing, KeepsToTheTargetOnAnyDisplayAndLosesNoTime) {
    const struct {
        // A target of 0 takes all 1200 refreshes, while 90 Hz against 61 takes 600 of 900, two in
        // three.
        int hertz, target, frames;
    } cases[] = {{60, 61, 600}, {120, 61, 600}, {90, 61, 600}, {30, 61, 300}, {60, 30, 300}, {120, 0, 1200}};
    for (const auto& [hertz, target, expected] : cases) {
        FramePacer pacer;
        int frames = 0;
        double played = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh) {
            const std::optional<float> seconds =
                pacer.TakeFrame(static_cast<double>(refresh) / hertz, target);
            frames += seconds ? 1 : 0;
            played += seconds.value_or(0);
        }
        EXPECT_NEAR(frames, expected, 1) << hertz << " Hz";
        EXPECT_NEAR(played, 10, 0.04) << hertz << " Hz";
    }
}

}  // namespace
}  // namespace brindle
