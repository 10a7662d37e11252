#pragma once

#include "engine/services/Haptics.hpp"
#include "game/foundation/helpers/SingleInstance.hpp"
#include "game/foundation/settings/GameSettings.hpp"

namespace brindle {

/// Vibration for code that has no `IFeedbackPlayer` at hand.
class VibrationManager final : public SingleInstance<VibrationManager> {
public:
    static void PlayVibration(HapticPreset type);

    void Describe(Fields& fields) override;

private:
    GameSettings* settings = nullptr;
};

}  // namespace brindle
