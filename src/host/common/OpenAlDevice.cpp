#include "host/common/OpenAlDevice.hpp"

#include <algorithm>
#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/Log.hpp"

namespace brindle {
namespace {

constexpr std::size_t kVoiceCount = 24;
// A volley of one sound adds up to distortion, and no ear counts beyond a few.
constexpr int kMostVoicesPerClip = 3;
// Browsers clip the sum of the voices rather than limit it.
constexpr float kMasterGain = 0.8F;

/// A new buffer with the clip's samples, or 0.
ALuint DecodeToBuffer(const AudioClip& clip) {
    int channels = 0;
    int rate = 0;
    short* samples = nullptr;
    const int count =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(clip.vorbis.data()),
                                 static_cast<int>(clip.vorbis.size()), &channels, &rate, &samples);
    ALuint buffer = 0;
    if (count > 0 && channels == 1) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples, count * static_cast<int>(sizeof(short)), rate);
    } else {
        Log::Error("The sound \"{}\" is not mono Vorbis", clip.name);
    }
    std::free(samples);
    return buffer;
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

OpenAlDevice::OpenAlDevice() : OpenAlDevice(alcOpenDevice(nullptr), nullptr) {}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes) : _device(device) {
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
    for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

VoiceId OpenAlDevice::Play(const AudioClip& clip, const Playback& playback) {
    const ALuint buffer = _context ? BufferOf(clip) : 0;
    Voice* voice = buffer != 0 ? ChooseVoice(buffer) : nullptr;
    if (!voice) return VoiceId::None;

    voice->id = VoiceId{++_playCount};
    voice->buffer = buffer;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(voice->id, playback);
    alSourcePlay(voice->source);
    return voice->id;
}

void OpenAlDevice::Adjust(VoiceId id, const Playback& playback) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->loop = playback.loop;
    alSourcef(voice->source, AL_GAIN, playback.volume);
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::Stop(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
}

bool OpenAlDevice::IsPlaying(VoiceId id) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [id](const Voice& voice) { return voice.id == id && IsSounding(voice.source); });
}

void OpenAlDevice::SetSuspended(bool suspended) {
    if (!_context) return;
    // An extension, but one that both the desktop's OpenAL and the browser's have.
    void* call = alcGetProcAddress(_device, suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (call) reinterpret_cast<void (*)(ALCdevice*)>(call)(_device);
}

ALuint OpenAlDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip.name);
    if (isNew) entry->second = DecodeToBuffer(clip);
    return entry->second;
}

OpenAlDevice::Voice* OpenAlDevice::ChooseVoice(ALuint buffer) {
    Voice* idle = nullptr;
    Voice* oldest = nullptr;
    Voice* oldestAlike = nullptr;
    int alike = 0;
    for (Voice& voice : _voices) {
        if (!IsSounding(voice.source)) {
            idle = &voice;
        } else if (!voice.loop) {
            if (!oldest || voice.id < oldest->id) oldest = &voice;
            if (voice.buffer != buffer) continue;
            ++alike;
            if (!oldestAlike || voice.id < oldestAlike->id) oldestAlike = &voice;
        }
    }
    if (alike >= kMostVoicesPerClip) return oldestAlike;
    return idle ? idle : oldest;
}

OpenAlDevice::Voice* OpenAlDevice::Find(VoiceId id) {
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found != _voices.end() ? &*found : nullptr;
}

}  // namespace brindle
