/*
 * Holds the parts of loading that do not depend on the value's type.
 */
#include "game/foundation/save/BrindleSave.hpp"

#include "engine/content/ContentError.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"

namespace brindle {

NodePtr BrindleSave::Parse(std::string_view text) {
    try {
        return ParseContent(text, SaveSystem::Path);
    } catch (const ContentError&) {
        // `Load` treats null like a failed decode: it warns and returns the default.
        return nullptr;
    }
}

void BrindleSave::WarnOfUndecodable(std::string_view id) {
    Log::Warning("The saved value of \"{}\" cannot be decoded; its default is used.", id);
    Preferences::NoteDamage();
}

}  // namespace brindle
