#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "host/native/GameFiles.hpp"
#include "tools/playtest/Playtest.hpp"

namespace brindle {
namespace {

constexpr std::string_view kScript = "tests/playtests/tutorial.play";
/// Too short an absence for the offline reward, whose popup the tutorial would rightly wait for.
constexpr std::string_view kRestart = "restart 5\n";

/// The script's paragraphs.
std::vector<std::string> Steps() {
    std::ifstream script{std::string(kScript)};
    std::vector<std::string> steps(1);
    for (std::string line; std::getline(script, line);) {
        if (!line.empty()) {
            steps.back() += line + '\n';
        } else if (!steps.back().empty()) {
            steps.emplace_back();
        }
    }
    if (steps.back().empty()) steps.pop_back();
    return steps;
}

/// The newcomer's script, with the game closed and launched again after one of its steps.
using TutorialRestart = testing::TestWithParam<int>;

TEST_P(TutorialRestart, LeavesTheRestToPlayAsWritten) {
    const std::vector<std::string> steps = Steps();
    std::string commands;
    for (int step = 0; step < std::ssize(steps); ++step) {
        commands += steps[step];
        if (step + 1 == GetParam()) commands += kRestart;
    }
    Content content(ReadGameFiles());
    std::istringstream script(commands);
    std::ostringstream answers;
    RunPlaytest(PlaytestOptions::Parse({}), content, script, answers);
}

INSTANTIATE_TEST_SUITE_P(Script, TutorialRestart, testing::Range(1, static_cast<int>(Steps().size())),
                         [](const auto& test) { return "AfterStep" + std::to_string(test.param); });

}  // namespace
}  // namespace brindle
