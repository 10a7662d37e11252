#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "host/native/GameFiles.hpp"
#include "tools/playtest/Playtest.hpp"
#include "tools/playtest/Script.hpp"

namespace brindle {
namespace {

void RunProgram(const std::vector<std::string>& arguments) {
    if (arguments == std::vector<std::string>{"--help"}) {
        fmt::print("{}\n", PlaytestOptions::kUsage);
        return;
    }
    const PlaytestOptions options = PlaytestOptions::Parse(arguments);
    std::ifstream file(options.script);
    if (!options.script.empty() && (!file || std::filesystem::is_directory(options.script))) {
        throw PlaytestFailure(fmt::format("{}: cannot be read", options.script));
    }
    Content content(ReadGameFiles());
    RunPlaytest(options, content, options.script.empty() ? std::cin : file, std::cout);
}

}  // namespace
}  // namespace brindle

int main(int count, char** arguments) {
    try {
        brindle::RunProgram({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
