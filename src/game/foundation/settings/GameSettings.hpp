#pragma once

#include "engine/core/Event.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

/// The player's three switches, kept in the save text and on by default. Each event follows its change.
class GameSettings final : public Asset {
public:
    Event<> OnVibrationChanged;
    Event<> OnSoundChanged;
    Event<> OnMusicChanged;

    bool IsSoundOn() const { return Load(kSoundKey); }
    bool IsMusicOn() const { return Load(kMusicKey); }
    bool IsVibrationOn() const { return Load(kVibrationKey); }

    void SetSoundOn(bool on) { Store(kSoundKey, on, OnSoundChanged); }
    void SetMusicOn(bool on) { Store(kMusicKey, on, OnMusicChanged); }
    void SetVibrationOn(bool on) { Store(kVibrationKey, on, OnVibrationChanged); }

private:
    static constexpr const char* kSoundKey = "IsSoundOn";
    static constexpr const char* kMusicKey = "IsMusicOn";
    static constexpr const char* kVibrationKey = "IsVibrationOn";

    static bool Load(const char* key);
    static void Store(const char* key, bool on, const Event<>& changed);
};

}  // namespace brindle
