/*
 * Plays haptic presets and reads the test motor's record, first with a vibrator in the device
 * settings and then without one.
 */
#include "engine/services/Haptics.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using Vibration = Stage;

TEST_F(Vibration, ReachesTheMotorAndIsSkippedOnADeviceWithoutOne) {
    Play("{}");
    Haptics::Play(HapticPreset::MediumImpact);
    EXPECT_TRUE(Device().Motor().LastWas(HapticPreset::MediumImpact));
    EXPECT_FALSE(Device().Motor().LastWas(HapticPreset::LightImpact));

    Device().Settings().vibrator = nullptr;
    Play("{}");
    Haptics::Play(HapticPreset::Failure);
    // Still the one from the first launch.
    EXPECT_EQ(Device().Motor().Count(), 1);
}

}  // namespace
}  // namespace brindle
