/*
 * Renders OpenAL's output into a WAV file on the clock of a headless run, and keeps a table of
 * what was played. Each call on the device first renders the frames due by the run's time, so a
 * change is heard from its own frame on. `Play` and `Adjust` fill the cue table on the way. Once
 * `Finish` has closed the mix and stopped its voices, `WriteEachCue` plays the table back through
 * the same device, one file a cue.
 */
#include "tools/sound/SoundRecorder.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace brindle {
namespace {

constexpr int kRate = LoopbackSpeaker::kRate;
constexpr int kChannels = LoopbackSpeaker::kChannels;
constexpr long kChunkFrames = 1024;
/// A one-shot that rings on longer than this is cut: no cue of ours is near it.
constexpr double kLongestCueSeconds = 10;
/// A loop is heard for this long alone: the music plays through once.
constexpr double kLoopCueSeconds = 46;
constexpr double kCueTailSeconds = 0.4;
constexpr float kCueStepSeconds = 0.05F;
constexpr float kSettleSeconds = 10;

// Two decimals make the key, so volumes of 0.5 and 0.499 both end in `@0.50` and share a cue.
std::string CueName(const AudioClip& clip, float volume) {
    return fmt::format("{}@{:.2f}", clip.name, volume);
}

}  // namespace

class SoundRecorder::WaveFile {
public:
    explicit WaveFile(const std::string& path) : _file(std::fopen(path.c_str(), "wb")) {
        if (!_file) throw std::runtime_error(path + ": cannot be written");
        // Holds the place of the 44 header bytes, with lengths of zero, until `Close` knows them.
        WriteHeader();
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile() { Close(); }

    void Append(const float* samples, long frames) {
        // `CatchUp` can still render after `Finish`, and those frames are dropped here.
        if (!_file) return;
        std::fwrite(samples, sizeof(float) * kChannels, static_cast<std::size_t>(frames), _file);
        _frames += frames;
    }

    void Close() {
        if (!_file) return;
        std::fseek(_file, 0, SEEK_SET);
        WriteHeader();
        std::fclose(_file);
        _file = nullptr;
    }

private:
    void Word(std::uint32_t value, int bytes) {
        // Low byte first, as WAV has it: 48000 in four bytes is 80 BB 00 00.
        for (int byte = 0; byte < bytes; ++byte)
            std::fputc(static_cast<int>((value >> (8 * byte)) & 0xFFU), _file);
    }

    void WriteHeader() {
        constexpr std::uint32_t kFloatFormat = 3;
        constexpr std::uint32_t kFrameBytes = sizeof(float) * kChannels;
        const auto dataBytes = static_cast<std::uint32_t>(_frames * kFrameBytes);
        std::fputs("RIFF", _file);
        // The RIFF length leaves out its own first 8 bytes, and 44 of header less 8 is 36.
        Word(36 + dataBytes, 4);
        std::fputs("WAVEfmt ", _file);
        Word(16, 4);
        Word(kFloatFormat, 2);
        Word(kChannels, 2);
        Word(kRate, 4);
        Word(kRate * kFrameBytes, 4);
        Word(kFrameBytes, 2);
        Word(sizeof(float) * 8, 2);
        std::fputs("data", _file);
        Word(dataBytes, 4);
    }

    std::FILE* _file;
    long _frames = 0;
};

// The speaker is made before the file, so a failure of OpenAL leaves no file behind.
SoundRecorder::SoundRecorder(std::function<double()> now, const std::string& file)
    : _now(std::move(now)),
      _speaker(std::make_unique<LoopbackSpeaker>()),
      _mix(std::make_unique<WaveFile>(file)) {}

// Defined here because `unique_ptr` needs `WaveFile` complete to delete it. Without a `Finish`,
// the file is still closed with its lengths filled in.
SoundRecorder::~SoundRecorder() = default;

VoiceId SoundRecorder::Play(const AudioClip& clip, const Playback& playback) {
    CatchUp();
    // A loop that starts silent is named for the clip alone, and heard at its loudest.
    const std::string name = playback.loop ? clip.name : CueName(clip, playback.volume);
    Cue& cue = _cues[name];
    // A new cue's default volume of 1 must not win the maximum, so it counts as 0 before the first
    // play: a loop started at 0.3 gets 0.3, and keeps it when started again at 0.2.
    cue = {clip, std::max(cue.volume * static_cast<float>(cue.plays > 0), playback.volume), playback.loop,
           cue.plays + 1};
    const VoiceId id = _speaker->Device().Play(clip, playback);
    _voices[id] = name;
    return id;
}

void SoundRecorder::Adjust(VoiceId id, const Playback& playback) {
    CatchUp();
    _speaker->Device().Adjust(id, playback);
    if (const auto voice = _voices.find(id); voice != _voices.end()) {
        Cue& cue = _cues.at(voice->second);
        cue.volume = std::max(cue.volume, playback.volume);
    }
}

void SoundRecorder::Stop(VoiceId id) {
    CatchUp();
    _speaker->Device().Stop(id);
}

// Sounds advance only as frames are rendered, so even this question has to catch up first.
bool SoundRecorder::IsPlaying(VoiceId id) const {
    CatchUp();
    return _speaker->Device().IsPlaying(id);
}

void SoundRecorder::SetSuspended(bool suspended) {
    CatchUp();
    _speaker->Device().SetSuspended(suspended);
}

void SoundRecorder::Mix(float seconds) {
    CatchUp();
    _speaker->Device().Mix(seconds);
}

void SoundRecorder::Finish() {
    CatchUp();
    _mix->Close();
    for (const auto& [id, name] : _voices) _speaker->Device().Stop(id);
    _voices.clear();
}

void SoundRecorder::WriteEachCue(const std::string& folder) {
    const auto seconds = [](double value) { return std::lround(value * kRate); };
    OpenAlDevice& device = _speaker->Device();
    // Calls the device directly, not `Play`, which would change the table during this walk.
    for (const auto& [name, cue] : _cues) {
        // Long enough a silence that the mix forgets what sounded before.
        device.Mix(kSettleSeconds);
        WaveFile file(fmt::format("{}/{}.wav", folder, name));
        const VoiceId id = device.Play(cue.clip, {.volume = cue.volume, .loop = cue.loop});
        const double longest = cue.loop ? kLoopCueSeconds : kLongestCueSeconds;
        // A one-shot is checked every 0.05 s, or 2400 frames, and a loop, which never ends by
        // itself, runs its full time.
        for (double heard = 0; heard < longest && (cue.loop || device.IsPlaying(id));
             heard += kCueStepSeconds) {
            Render(file, seconds(kCueStepSeconds));
            device.Mix(kCueStepSeconds);
        }
        device.Stop(id);
        Render(file, seconds(kCueTailSeconds));
    }
}

void SoundRecorder::CatchUp() const {
    // Rounds the whole time, not each step, so that errors do not add up: at 0.5 s, 24000 frames
    // are due, and with 23200 rendered, 800 follow.
    const long due = std::lround(_now() * kRate);
    if (due > _rendered) Render(*_mix, due - _rendered);
    _rendered = std::max(due, _rendered);
}

void SoundRecorder::Render(WaveFile& file, long frames) const {
    std::array<float, kChunkFrames * kChannels> chunk{};
    // The last chunk may be short: 2400 frames go as 1024, 1024 and 352.
    for (long left = frames; left > 0; left -= kChunkFrames) {
        const long count = std::min(left, kChunkFrames);
        _speaker->Render({chunk.data(), static_cast<std::size_t>(count * kChannels)});
        file.Append(chunk.data(), count);
    }
}

}  // namespace brindle
