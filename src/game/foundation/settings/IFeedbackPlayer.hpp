#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/services/Haptics.hpp"

namespace brindle {

/// Sound and vibration, as far as the player's switches allow.
class IFeedbackPlayer {
public:
    /// A sound of the town: silent during the hunt.
    virtual void PlaySound(const AudioClip& clip, float volume) = 0;
    virtual void Vibrate(HapticPreset type) = 0;

protected:
    virtual ~IFeedbackPlayer() = default;
};

}  // namespace brindle
