/*
 * Turns a component's clip settings into voices on the host's audio device. One voice id stands
 * for the source's own clip and a list holds the one-shots laid over it. Stopping, and asking
 * whether anything sounds, cover both, while changes of volume or pitch reach only the own voice.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/content/Fields.hpp"

namespace brindle {
namespace {

AudioDevice& Speaker() {
    return *Application::GetHost().audio;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("volume", volume);
    fields.Expect(volume >= 0 && volume <= 1, "volume", "a number from 0 to 1");
    fields.Optional("pitch", pitch);
    fields.Expect(pitch > 0, "pitch", "a number above 0");
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!IsLive() || !clip) return;
    // Stopped before the id is overwritten, since nothing here could reach the old voice
    // afterwards.
    Speaker().Stop(_voice);
    _voice = Speaker().Play(clip, OwnPlayback());
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (!IsLive() || !oneShot) return;
    // Voices that have ended are dropped before each new one, so the list does not grow with every
    // sound ever played.
    std::erase_if(_oneShots, [](VoiceId voice) { return !Speaker().IsPlaying(voice); });
    _oneShots.push_back(Speaker().Play(oneShot, {volume, pitch}));
}

void AudioSource::Stop() {
    Speaker().Stop(_voice);
    for (const VoiceId voice : _oneShots) Speaker().Stop(voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const auto isPlaying = [](VoiceId voice) { return Speaker().IsPlaying(voice); };
    return isPlaying(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(), isPlaying);
}

void AudioSource::SetVolume(float value) {
    // Kept in the range that Describe demands: 1.5 becomes 1.
    volume = std::clamp(value, 0.0F, 1.0F);
    Speaker().Adjust(_voice, OwnPlayback());
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Speaker().Adjust(_voice, OwnPlayback());
}

}  // namespace brindle
