#pragma once

#include "engine/render/DecodedPictures.hpp"
#include "engine/services/Haptics.hpp"
#include "engine/storage/PreferenceStorage.hpp"

namespace brindle {

/// The browser's local storage, by way of the page's store.js.
class PageStorage final : public PreferenceStorage {
public:
    std::optional<std::string> Read() override;
    std::optional<std::string> ReadPrevious() override;
    void Write(std::string_view text, bool keepsPrevious) override;
    std::string SetAside() override;
};

class PageVibrator final : public Vibrator {
public:
    void Vibrate(VibrationPattern pattern) override;
};

void KeepScreenAwake(bool isWanted);

/// The page tells the player, and runs no further frame.
void ReportFailure(const char* reason);
/// The game's own files are not as the build made them: the page says so, and what to do.
void ReportDamage(const char* damage);

/// The pictures that the browser has decoded for the page, each handed over once: a renderer made again after
/// a lost context decodes them itself.
PictureDecoder PagePictures();

}  // namespace brindle
