#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace brindle {

/// Makes no sound, but remembers what it was asked for. A loop plays until it is stopped; any other sound is
/// over at once.
class SilentAudioDevice final : public AudioDevice {
public:
    struct Sound {
        std::string clip;
        Playback playback;
    };

    VoiceId Play(const AudioClip& clip, const Playback& playback) override;
    void Adjust(VoiceId id, const Playback& playback) override;
    void Stop(VoiceId id) override { _loops.erase(id); }
    bool IsPlaying(VoiceId id) const override { return _loops.contains(id); }
    void SetSuspended(bool suspended) override { _isSuspended = suspended; }

    /// How many sounds were started: of any clip, or of one.
    int Count() const { return _count; }
    int Count(std::string_view clip) const;
    const Sound& Last() const { return _last; }
    /// The loops that can be heard now, oldest first.
    std::vector<Sound> Loops() const;

private:
    int _count = 0;
    std::map<std::string, int, std::less<>> _countByClip;
    Sound _last;
    std::map<VoiceId, Sound> _loops;
    bool _isSuspended = false;
};

}  // namespace brindle
