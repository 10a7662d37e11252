#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.hpp"

namespace brindle {

/// One playing of a clip. An id is never given twice, so it is safe to keep after its sound has ended.
enum class VoiceId : std::uint32_t { None };

struct Playback {
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< A factor on the speed: 2 is an octave up.
    bool loop = false;
};

/// Where sound goes. The host owns it, and the game reaches it through `AudioSource`.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A device that runs short of voices cuts an older sound short, but never a loop.
    virtual VoiceId Play(const AudioClip& clip, const Playback& playback) = 0;
    virtual void Adjust(VoiceId id, const Playback& playback) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual bool IsPlaying(VoiceId id) const = 0;

    /// Holds every sound where it is while the application is in the background.
    virtual void SetSuspended(bool suspended) = 0;

    /// Once a frame, after the frame's sounds have started, with the frame's length in unscaled time: a
    /// device that sets its voices' levels by what sounds together sets them again as sounds end.
    virtual void Mix(float /*seconds*/) {}
};

}  // namespace brindle
