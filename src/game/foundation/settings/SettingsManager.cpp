/*
 * Plays sounds, vibration and music as the player's switches allow. There is one pair of audio
 * sources for the town and one for the hunt, and `UseHuntSources` enables one pair while it
 * disables the other. The sound methods differ in source and pitch and meet in `Play`, which drops
 * a sound whose source is disabled, so callers need not know which scene is active.
 */
#include "game/foundation/settings/SettingsManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kLowestTownPitch = 0.5F;
constexpr float kHighestTownPitch = 4;

}  // namespace

void SettingsManager::Describe(Fields& fields) {
    fields.Required("zombieHuntAudioSource", zombieHuntAudioSource);
    fields.Required("zombieHunPitchAudioSource", zombieHunPitchAudioSource);
    fields.Required("mainGameAudioSource", mainGameAudioSource);
    fields.Required("mainGamePitchAudioSource", mainGamePitchAudioSource);
    fields.Required("musicSource", musicSource);
    fields.Required("settings", settings);
    fields.Required("popupOpen", popupOpen);
}

void SettingsManager::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &SettingsManager::OnActivatedZombieHuntScene);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &SettingsManager::OnActivatedMainGameScene);
    ListenWhileEnabled(OnInterfaceSound, &SettingsManager::PlayInterfaceSound);
}

void SettingsManager::Start() {
    settings->OnSoundChanged.Add(this, &SettingsManager::OnSoundChanged);
    settings->OnMusicChanged.Add(this, &SettingsManager::OnMusicChanged);
    settings->OnVibrationChanged.Add(this, &SettingsManager::OnVibrationChanged);
    // The events tell only of later changes, so each handler runs once here to take up the
    // switches as they were saved.
    OnSoundChanged();
    OnMusicChanged();
    OnVibrationChanged();
}

void SettingsManager::PlaySound(const AudioClip& clip, float volume) {
    Play(*mainGameAudioSource, clip, 1, volume);
}

void SettingsManager::PlayMainSound_WithPitch(const AudioClip& clip, float pitch, float volume) {
    // Town pitches are held between the two limits: 0.2 plays at 0.5 and 6 at 4. The hunt's pitch
    // is passed on as it is.
    Play(*mainGamePitchAudioSource, clip, std::clamp(pitch, kLowestTownPitch, kHighestTownPitch), volume);
}

void SettingsManager::ZombieHuntPlaySound(const AudioClip& clip, float volume) {
    Play(*zombieHuntAudioSource, clip, 1, volume);
}

void SettingsManager::ZombieHuntPitchPlaySound(const AudioClip& clip, float pitch, float volume) {
    Play(*zombieHunPitchAudioSource, clip, pitch, volume);
}

void SettingsManager::Vibrate(HapticPreset type) {
    if (_isVibrationOn) Haptics::Play(type);
}

void SettingsManager::Play(AudioSource& source, const AudioClip& clip, float pitch, float volume) const {
    if (!_isSoundOn || !source.IsEnabled()) return;
    // Both are set at each play, so that nothing carries over from the sound played before on this
    // source.
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.PlayOneShot(clip);
}

void SettingsManager::PlayInterfaceSound(const AudioClip& clip) {
    // The interface is heard in both scenes, so this falls back to the hunt's source whenever the
    // town's is disabled.
    Play(mainGameAudioSource->IsEnabled() ? *mainGameAudioSource : *zombieHuntAudioSource, clip, 1, 1);
}

// The pairs must stay opposite: `PlayInterfaceSound` checks only the town's source and takes the
// hunt's to be enabled otherwise.
void SettingsManager::UseHuntSources(bool isHunt) {
    zombieHuntAudioSource->SetEnabled(isHunt);
    zombieHunPitchAudioSource->SetEnabled(isHunt);
    mainGameAudioSource->SetEnabled(!isHunt);
    mainGamePitchAudioSource->SetEnabled(!isHunt);
}

void SettingsManager::OnMusicChanged() {
    // The event carries no value, so the switch is read anew.
    if (settings->IsMusicOn()) {
        musicSource->Play();
    } else {
        musicSource->Stop();
    }
}

}  // namespace brindle
