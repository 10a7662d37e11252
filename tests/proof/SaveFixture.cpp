/*
 * Runs a playtest on a private copy of a stored save. The file on disk is the only state the
 * methods share, so Write before Play sets what the session loads.
 */
#include "tests/proof/SaveFixture.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/native/GameFiles.hpp"
#include "tools/playtest/Playtest.hpp"

namespace brindle {

SaveFixture::SaveFixture() {
    // The source path is relative to the working directory; copy_file throws when it finds no file
    // there.
    std::filesystem::copy_file(std::filesystem::path(kFolder) / "preferences.json", Preferences());
}

std::string SaveFixture::Read() const {
    std::ifstream file(Preferences(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void SaveFixture::Write(const std::string& text) const {
    std::ofstream(Preferences(), std::ios::binary | std::ios::trunc) << text;
}

void SaveFixture::Play(const std::string& script, std::uint64_t seed) const {
    PlaytestOptions options;
    options.saveFolder = _folder.Path().string();
    options.seed = seed;
    Content content(ReadGameFiles());
    std::istringstream commands(script);
    // The answers are dropped.
    std::ostringstream answers;
    RunPlaytest(options, content, commands, answers);
}

}  // namespace brindle
