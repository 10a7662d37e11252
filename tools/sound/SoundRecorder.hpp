#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/sound/LoopbackSpeaker.hpp"

namespace brindle {

/// The game's own mix, written to a float WAV file in step with the frames of a headless run: each sound
/// starts at the moment of play at which the game asked for it.
class SoundRecorder final : public AudioDevice {
public:
    /// One clip at one volume, as the game played it: a loop at the loudest that it was turned to.
    struct Cue {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        int plays = 0;
    };

    /// `now` is how far the run has played, in seconds. Throws `std::runtime_error` when OpenAL cannot render
    /// on request, or the file cannot be written.
    SoundRecorder(std::function<double()> now, const std::string& file);
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder() override;

    VoiceId Play(const AudioClip& clip, const Playback& playback) override;
    void Adjust(VoiceId id, const Playback& playback) override;
    void Stop(VoiceId id) override;
    bool IsPlaying(VoiceId id) const override;
    void SetSuspended(bool suspended) override;
    void Mix(float seconds) override;

    /// Renders up to the host's time, and closes the file.
    void Finish();
    /// Every clip and volume that was played, by name and volume.
    const std::map<std::string, Cue>& Cues() const { return _cues; }
    /// Plays each cue alone into a file of its own, in that folder, from the same mixer.
    void WriteEachCue(const std::string& folder);

private:
    /// Stereo 32-bit float samples, whose lengths are filled in when it is closed.
    class WaveFile;

    /// Brings the file up to the host's time. Any change to the sounds comes after it.
    void CatchUp() const;
    void Render(WaveFile& file, long frames) const;

    std::function<double()> _now;
    std::unique_ptr<LoopbackSpeaker> _speaker;
    mutable long _rendered = 0;
    std::unique_ptr<WaveFile> _mix;
    std::map<std::string, Cue> _cues;
    /// The cue that each voice plays.
    std::map<VoiceId, std::string> _voices;
};

}  // namespace brindle
