/*
 * Edits game files in memory, presets the level and reads the visible texts.
 */
#include "tests/support/Town.hpp"

#include "engine/storage/Preferences.hpp"
#include "engine/ui/Interface.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {

void Town::Amend(const std::string& file, std::string_view text, std::string_view replacement) {
    // `emplace` keeps an entry that is already there, so several amendments to one file add up.
    std::string& amended = files.emplace(file, ReadGameFiles().at(file)).first->second;
    // Replaces the first match only, and throws std::out_of_range when there is none.
    amended.replace(amended.find(text), text.size(), replacement);
}

void Town::Enter(int level) {
    Preset([level] { Preferences::SetInt("Level", level); });
    PlayAsVeteran();
}

void Town::Relaunch() {
    Restart();
    RunPastSplash();
}

bool Town::Shows(std::string_view text) {
    const std::vector<Interface::VisibleText> texts = Interface::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& visible) { return visible.text.find(text) != std::string::npos; });
}

}  // namespace brindle
