#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/common/OpenAlDevice.hpp"

namespace brindle {

class HeadlessHost;

/// The game's own mix, as OpenAL renders it for the speaker, written to a float WAV file in step with the
/// frames of a headless run: each sound starts at the moment of play at which the game asked for it. It
/// renders without a limiter on the output, as a browser plays.
class SoundRecorder final : public AudioDevice {
public:
    static constexpr int kRate = 48000;

    /// One clip at one volume, as the game played it: a loop at the loudest that it was turned to.
    struct Cue {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        int plays = 0;
    };

    /// Throws `std::runtime_error` when OpenAL cannot render on request, or the file cannot be written.
    SoundRecorder(const HeadlessHost& host, const std::string& file);
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder() override;

    VoiceId Play(const AudioClip& clip, const Playback& playback) override;
    void Adjust(VoiceId id, const Playback& playback) override;
    void Stop(VoiceId id) override;
    bool IsPlaying(VoiceId id) const override;
    void SetSuspended(bool suspended) override;

    /// Renders up to the host's time, and closes the file.
    void Finish();
    /// Every clip and volume that was played, by name and volume.
    const std::map<std::string, Cue>& Cues() const { return _cues; }
    /// Plays each cue alone into a file of its own, in that folder, from the same mixer.
    void WriteEachCue(const std::string& folder);

private:
    struct Renderer;
    class WaveFile;

    /// Brings the file up to the host's time. Any change to the sounds comes after it.
    void CatchUp() const;
    void Render(WaveFile& file, long frames) const;

    const HeadlessHost& _host;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<WaveFile> _mix;
    std::map<std::string, Cue> _cues;
    /// The cue that each voice plays.
    std::map<VoiceId, std::string> _voices;
};

}  // namespace brindle
