#include "host/common/OpenAlDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace brindle {
namespace {

constexpr std::size_t kVoiceCount = 24;
// A volley of one sound adds up to distortion, and no ear counts beyond a few.
constexpr int kMostVoicesPerClip = 3;
// Two starts of one clip closer than this would sound as one, twice as loud.
constexpr float kSameMomentSeconds = 0.05F;
// The sounds are baked a quarter as loud as they are heard, so that one that the game plays at a tenth of
// full volume can still be as loud as the others (docs/sound.md).
constexpr float kMasterGain = 4;
// A sound at the listener reaches each of two speakers at this share of its gain, in OpenAL and in a browser.
constexpr float kCentre = 0.7071F;
// What reaches a speaker: peaks a little under full scale, since the speaker's own converter overshoots
// between samples; a moment, over 400 ms, at most five LU above the mix's -18 LUFS, and a busy stretch near
// it. A meter's loudness is -0.691 dB + 10 log10 of the mean square summed over both speakers.
constexpr float kSpeakerPeak = 0.75F;
constexpr float kMomentLoudness = -13;
constexpr float kRecentLoudness = -16;
// When the crowd thins, the gain comes back up this fast, so that the music does not leap up after each shot.
constexpr float kReleaseDecibelsPerSecond = 20;
// A sound whose clip is still being decoded starts once it is, unless it would come this much after what it
// belongs to.
constexpr float kLatestStartSeconds = 0.25F;
// How many samples a clip that is decoded whole is read at a time.
constexpr std::size_t kWholeClipPart = 1 << 16;

/// The speakers' ceiling, in the units of the voices: a clip's samples times its gain.
MixCeiling VoiceCeiling() {
    const float toSpeaker = kMasterGain * kCentre;
    const auto power = [&](float loudness) {
        return std::pow(10.0F, (loudness + 0.691F) / 10) / (2 * toSpeaker * toSpeaker);
    };
    return {
        .peak = kSpeakerPeak / toSpeaker, .moment = power(kMomentLoudness), .recent = power(kRecentLoudness)};
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float SecondsIn(ALuint source) {
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace

OpenAlDevice::OpenAlDevice() : OpenAlDevice(ClipDecoding{}) {}

OpenAlDevice::OpenAlDevice(ClipDecoding decoding)
    : OpenAlDevice(alcOpenDevice(nullptr), nullptr, std::move(decoding)) {}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes, ClipDecoding decoding)
    : _decoding(std::move(decoding)), _device(device), _level(VoiceCeiling()) {
    if (_device) _context = alcCreateContext(_device, attributes);
    if (!_context) {
        Log::Info("No sound device: playing silently");
        return;
    }
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, kMasterGain);
    _voices.resize(kVoiceCount);
    for (Voice& voice : _voices) alGenSources(1, &voice.source);
}

OpenAlDevice::~OpenAlDevice() {
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [name, decoded] : _decoded) alDeleteBuffers(1, &decoded.buffer);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

VoiceId OpenAlDevice::Play(const AudioClip& clip, const Playback& playback) {
    if (!_context) return VoiceId::None;
    Decoded& decoded = DecodedOf(clip);
    if (!decoded.stream) return Start(decoded.buffer, playback, VoiceId{++_playCount});
    const VoiceId id{++_playCount};
    _waiting.push_back({.clip = &decoded, .id = id, .playback = playback});
    return id;
}

VoiceId OpenAlDevice::Start(ALuint buffer, const Playback& playback, VoiceId id) {
    Voice* voice = buffer != 0 ? ChooseVoice(buffer) : nullptr;
    if (!voice) return VoiceId::None;

    voice->id = id;
    voice->buffer = buffer;
    voice->playback = playback;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    Balance(voice);
    alSourcePlay(voice->source);
    return voice->id;
}

void OpenAlDevice::Adjust(VoiceId id, const Playback& playback) {
    for (Waiting& waiting : _waiting) {
        if (waiting.id == id) waiting.playback = playback;
    }
    Voice* voice = Find(id);
    if (!voice) return;
    voice->playback = playback;
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    Balance();
}

void OpenAlDevice::Stop(VoiceId id) {
    std::erase_if(_waiting, [id](const Waiting& waiting) { return waiting.id == id; });
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
}

bool OpenAlDevice::IsPlaying(VoiceId id) const {
    return std::any_of(_waiting.begin(), _waiting.end(),
                       [id](const Waiting& waiting) { return waiting.id == id; }) ||
           std::any_of(_voices.begin(), _voices.end(),
                       [id](const Voice& voice) { return voice.id == id && IsSounding(voice.source); });
}

void OpenAlDevice::SetSuspended(bool suspended) {
    if (!_context) return;
    // An extension, but one that both the desktop's OpenAL and the browser's have.
    void* call = alcGetProcAddress(_device, suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (call) reinterpret_cast<void (*)(ALCdevice*)>(call)(_device);
}

void OpenAlDevice::Prepare(const AudioClip& clip) {
    if (_context) DecodedOf(clip);
}

OpenAlDevice::Decoded& OpenAlDevice::DecodedOf(const AudioClip& clip) {
    const auto [entry, isNew] = _decoded.try_emplace(clip.name);
    Decoded& decoded = entry->second;
    if (isNew) {
        decoded.name = clip.name;
        decoded.stream = _decoding.open(clip.vorbis);
        if (_decoding.samplesPerFrame == 0) {
            while (decoded.stream) Decode(decoded, kWholeClipPart);
        }
    }
    return decoded;
}

void OpenAlDevice::Decode(Decoded& decoded, std::size_t most) {
    const std::size_t had = decoded.samples.size();
    // Room for all of a clip at once, and a sample more to see its end by: a long clip's samples would
    // otherwise grow to twice their room, which the web's memory keeps for good.
    const std::size_t room = decoded.stream->Length() + 1;
    if (had == 0) decoded.samples.reserve(room);
    if (room > had) most = std::min(most, room - had);
    decoded.samples.resize(had + most);
    const std::size_t count = decoded.stream->Read(std::span(decoded.samples).subspan(had));
    decoded.samples.resize(had + count);
    const int rate = decoded.stream->Rate();
    // The shape is measured as the samples come, so that no frame goes over the whole of a long clip.
    if (had == 0 && count > 0) decoded.shape = SoundShape(rate);
    decoded.shape.Add(std::span(decoded.samples).subspan(had));
    if (!decoded.stream->IsEnded()) return;

    decoded.stream.reset();
    if (rate > 0 && !decoded.samples.empty()) {
        alGenBuffers(1, &decoded.buffer);
        alBufferData(decoded.buffer, AL_FORMAT_MONO16, decoded.samples.data(),
                     static_cast<ALsizei>(decoded.samples.size() * sizeof(short)), rate);
        decoded.shape.Finish();
        _shapes[decoded.buffer] = &decoded.shape;
    } else {
        Log::Error("The sound \"{}\" is not mono Vorbis", decoded.name);
    }
    decoded.samples = {};
}

void OpenAlDevice::DecodeSome(float seconds) {
    std::size_t budget = _decoding.samplesPerFrame;
    const auto decode = [&](Decoded& decoded) {
        if (!decoded.stream || budget == 0) return;
        const std::size_t had = decoded.samples.size();
        Decode(decoded, budget);
        budget -= std::min(budget, decoded.samples.size() - had);
    };
    // A sound that must not start late comes first, then the clips in turn, the score among them.
    for (const Waiting& waiting : _waiting) {
        if (!waiting.playback.loop) decode(*waiting.clip);
    }
    for (auto& [name, decoded] : _decoded) decode(decoded);
    std::erase_if(_waiting, [&](Waiting& waiting) {
        waiting.seconds += seconds;
        if (waiting.clip->stream) return !waiting.playback.loop && waiting.seconds > kLatestStartSeconds;
        Start(waiting.clip->buffer, waiting.playback, waiting.id);
        return true;
    });
}

OpenAlDevice::Voice* OpenAlDevice::ChooseVoice(ALuint buffer) {
    Voice* idle = nullptr;
    Voice* oldest = nullptr;
    Voice* oldestAlike = nullptr;
    int alike = 0;
    for (Voice& voice : _voices) {
        if (!IsSounding(voice.source)) {
            idle = &voice;
        } else if (!voice.playback.loop) {
            if (!oldest || voice.id < oldest->id) oldest = &voice;
            if (voice.buffer != buffer) continue;
            if (SecondsIn(voice.source) < kSameMomentSeconds) return nullptr;
            ++alike;
            if (!oldestAlike || voice.id < oldestAlike->id) oldestAlike = &voice;
        }
    }
    if (alike >= kMostVoicesPerClip) return oldestAlike;
    return idle ? idle : oldest;
}

void OpenAlDevice::Mix(float seconds) {
    DecodeSome(seconds);
    const std::vector<SoundingVoice> sounding = Sounding();
    _level.Advance(sounding, seconds);
    const float release = std::pow(10.0F, kReleaseDecibelsPerSecond * seconds / 20);
    _gain = std::min(_level.Gain(sounding), _gain * release);
    ApplyGain();
}

std::vector<SoundingVoice> OpenAlDevice::Sounding(const Voice* starting) const {
    std::vector<SoundingVoice> sounding;
    for (const Voice& voice : _voices) {
        const bool isStarting = &voice == starting;
        if (!isStarting && !IsSounding(voice.source)) continue;
        sounding.push_back({_shapes.at(voice.buffer), isStarting ? 0 : SecondsIn(voice.source),
                            voice.playback.volume, voice.playback.pitch, voice.playback.loop});
    }
    return sounding;
}

void OpenAlDevice::Balance(const Voice* starting) {
    _gain = std::min(_gain, _level.Gain(Sounding(starting)));
    ApplyGain();
}

void OpenAlDevice::ApplyGain() {
    for (Voice& voice : _voices) {
        const float gain = voice.playback.volume * _gain;
        if (gain == voice.gain) continue;
        voice.gain = gain;
        alSourcef(voice.source, AL_GAIN, gain);
    }
}

OpenAlDevice::Voice* OpenAlDevice::Find(VoiceId id) {
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found != _voices.end() ? &*found : nullptr;
}

}  // namespace brindle
