#include "tests/proof/SaveFixture.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/native/GameFiles.hpp"
#include "tools/playtest/Playtest.hpp"

namespace brindle {
namespace {

std::filesystem::path NewFolder() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::replace(name.begin(), name.end(), '/', '-');
    // With the process's number, so that two checkouts can run their tests at once.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brindle-tests" / fmt::format("{}-{}", name, getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

SaveFixture::SaveFixture() : _folder(NewFolder()) {
    std::filesystem::copy_file(std::filesystem::path(kFolder) / "preferences.json", Preferences());
}

SaveFixture::~SaveFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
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
    options.saveFolder = _folder.string();
    options.seed = seed;
    Content content(ReadGameFiles());
    std::istringstream commands(script);
    std::ostringstream answers;
    RunPlaytest(options, content, commands, answers);
}

}  // namespace brindle
