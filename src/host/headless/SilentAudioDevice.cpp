/*
 * Sounds are numbered from 1 in the order they start, and loops are also kept under that number.
 * Stop, Adjust and IsPlaying look only there, so for any other sound's number they change or find
 * nothing.
 */
#include "host/headless/SilentAudioDevice.hpp"

namespace brindle {

VoiceId SilentAudioDevice::Play(const AudioClip& clip, const Playback& playback) {
    const auto id = static_cast<VoiceId>(++_count);
    ++_countByClip[clip.name];
    _last = {clip.name, playback};
    if (playback.loop) _loops[id] = _last;
    return id;
}

void SilentAudioDevice::Adjust(VoiceId id, const Playback& playback) {
    if (const auto loop = _loops.find(id); loop != _loops.end()) loop->second.playback = playback;
}

int SilentAudioDevice::Count(std::string_view clip) const {
    const auto found = _countByClip.find(clip);
    return found != _countByClip.end() ? found->second : 0;
}

std::vector<SilentAudioDevice::Sound> SilentAudioDevice::Loops() const {
    std::vector<Sound> loops;
    // Suspending only hides the loops: they stay in the map and are listed again afterwards.
    if (_isSuspended) return loops;
    for (const auto& [id, sound] : _loops) loops.push_back(sound);
    return loops;
}

}  // namespace brindle
