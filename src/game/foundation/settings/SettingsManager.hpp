#pragma once

#include "engine/audio/AudioSource.hpp"
#include "game/foundation/settings/GameSettings.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"

namespace brindle {

/// Plays every sound, the music and every vibration. The town runs on during a hunt, so each has its own pair
/// of sources, and only the pair of the one on screen is enabled.
class SettingsManager final : public Component, public IFeedbackPlayer {
public:
    /// For controls, which are made from templates, are not injected, and are heard in town and hunt alike.
    static inline Event<const AudioClip&> OnInterfaceSound;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void PlaySound(const AudioClip& clip, float volume) override;
    /// The pitch is held to 0.5..4.
    void PlayMainSound_WithPitch(const AudioClip& clip, float pitch, float volume);
    void ResetMainSoundPitch() { mainGamePitchAudioSource->SetPitch(1); }
    void PlayPopupOpen() { PlaySound(popupOpen, 1); }

    void ZombieHuntPlaySound(const AudioClip& clip, float volume);
    void ZombieHuntPitchPlaySound(const AudioClip& clip, float pitch, float volume);

    void Vibrate(HapticPreset type) override;

private:
    void Play(AudioSource& source, const AudioClip& clip, float pitch, float volume) const;
    void PlayInterfaceSound(const AudioClip& clip);
    void OnActivatedZombieHuntScene() { UseHuntSources(true); }
    void OnActivatedMainGameScene() { UseHuntSources(false); }
    void UseHuntSources(bool isHunt);
    void OnSoundChanged() { _isSoundOn = settings->IsSoundOn(); }
    void OnVibrationChanged() { _isVibrationOn = settings->IsVibrationOn(); }
    void OnMusicChanged();

    Ref<AudioSource> zombieHuntAudioSource;
    Ref<AudioSource> zombieHunPitchAudioSource;
    Ref<AudioSource> mainGameAudioSource;
    Ref<AudioSource> mainGamePitchAudioSource;
    Ref<AudioSource> musicSource;
    GameSettings* settings = nullptr;
    AudioClip popupOpen;

    bool _isSoundOn = false;
    bool _isVibrationOn = false;
};

}  // namespace brindle
