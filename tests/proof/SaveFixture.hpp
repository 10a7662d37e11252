#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace brindle {

/// A save from five towns in, with items, cards, workshops and a hunt under way, kept so that every later
/// version must still load it. Each test plays on a copy of its own.
class SaveFixture {
public:
    static constexpr std::string_view kFolder = "tests/fixtures/late-save";

    /// A new folder that holds the fixture's preferences, removed with this object.
    SaveFixture();

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    std::filesystem::path Preferences() const { return _folder / "preferences.json"; }

    std::string Read() const;
    void Write(const std::string& text) const;

    /// Launches the game on the folder, plays the script, and quits. Throws `PlaytestFailure`.
    void Play(const std::string& script, std::uint64_t seed = 0) const;

private:
    TempFolder _folder;
};

}  // namespace brindle
