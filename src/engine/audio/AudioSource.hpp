#pragma once

#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// Plays its own clip, and any number of one-shots over it. It falls silent when it is disabled, and starts
/// nothing until it is enabled again.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Plays the source's own clip from its beginning.
    void Play();
    /// Plays a clip once. It keeps the volume and pitch that the source has now.
    void PlayOneShot(const AudioClip& oneShot);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float value);
    void SetPitch(float value);

private:
    Playback OwnPlayback() const { return {volume, pitch, loop}; }

    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;

    VoiceId _voice = VoiceId::None;
    std::vector<VoiceId> _oneShots;
};

}  // namespace brindle
