/*
 * Registers one parameterized test for each script run. AllRuns gathers the runs while the suite
 * is being registered, before any test body starts, and RunName labels them. Plays then opens the
 * script again and hands it to RunPlaytest with fresh content.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/native/GameFiles.hpp"
#include "tools/playtest/Playtest.hpp"

namespace brindle {
namespace {

// Relative, so the tests must start in the directory above it; otherwise directory_iterator
// throws.
constexpr std::string_view kScriptFolder = "tests/playtests";
constexpr std::string_view kRunMark = "# run:";

struct ScriptRun {
    std::filesystem::path file;
    std::string options;
};

void PrintTo(const ScriptRun& run, std::ostream* stream) {
    *stream << run.file.string() << run.options;
}

/// One for each "# run:" line of each script, or a plain one for a script without any.
std::vector<ScriptRun> AllRuns() {
    std::vector<ScriptRun> runs;
    // Directory order is unspecified; the set sorts it, so the runs keep a stable order.
    for (const auto& file :
         std::set<std::filesystem::path>(std::filesystem::directory_iterator(kScriptFolder), {})) {
        if (file.extension() != ".play") continue;
        std::ifstream script(file);
        for (std::string line; std::getline(script, line);) {
            if (line.starts_with(kRunMark)) runs.push_back({file, line.substr(kRunMark.size())});
        }
        // A file's runs are pushed together, so checking the last one is enough.
        if (runs.empty() || runs.back().file != file) runs.push_back({file, ""});
    }
    return runs;
}

std::string RunName(const testing::TestParamInfo<ScriptRun>& run) {
    std::string name = run.param.file.stem().string() + run.param.options;
    // Test names must be unique and hold only letters, digits and underscores: "a.play" with "
    // --seed 2" becomes "a__seed2".
    std::erase(name, ' ');
    std::replace_if(
        name.begin(), name.end(), [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

using Playtest = testing::TestWithParam<ScriptRun>;

TEST_P(Playtest, Plays) {
    std::istringstream words(GetParam().options);
    const std::vector<std::string> arguments(std::istream_iterator<std::string>(words), {});
    Content content(ReadGameFiles());
    // The "# run:" lines are passed along too.
    std::ifstream script(GetParam().file);
    RunPlaytest(PlaytestOptions::Parse(arguments), content, script, std::cout);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Playtest, testing::ValuesIn(AllRuns()), RunName);

}  // namespace
}  // namespace brindle
