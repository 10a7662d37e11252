/*
 * Runs the one content action that the first argument picks and turns its outcome into the exit
 * code. Checking content and generating offers both read the game's files and open a headless host
 * before they ask for faults or stale files. Exceptions end in main, which prints them to stderr.
 */
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Log.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/content/ContentFaults.hpp"
#include "tools/content/Guid.hpp"
#include "tools/content/OfferFiles.hpp"
#include "tools/content/Preview.hpp"
#include "tools/content/VillagerTables.hpp"

namespace brindle {
namespace {

// Faults go to stderr and the summary to stdout; a single fault is enough for exit code 1.
int CheckContent() {
    // What the game tells of its start is no news to a check; what it finds amiss is.
    const LogCapture onlyFaults([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) Log::Print(level, line);
    });
    Content content(ReadGameFiles());
    HeadlessHost host(content, GameTypes());
    host.Open();
    const std::vector<std::string> faults = ContentFaults();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    if (faults.empty()) fmt::print("{} content files are sound.\n", content.ListFiles().size());
    return faults.empty() ? 0 : 1;
}

// Writes just the files that StaleOfferFiles returns, so with none it writes nothing and still
// returns 0.
int GenerateOffers() {
    Content content(ReadGameFiles());
    HeadlessHost host(content, GameTypes());
    host.Open();
    for (const auto& [path, text] : StaleOfferFiles()) {
        WriteContentFile(path, text);
        fmt::print("Wrote {}\n", path);
    }
    return 0;
}

int PrintNewId() {
    fmt::print("{}\n", NewGuid());
    return 0;
}

int RunContentTool(std::span<char*> arguments) {
    // Without arguments the action is empty, matches nothing below and ends in the usage text with
    // exit code 2.
    const std::string_view action = arguments.empty() ? "" : arguments.front();
    if (action == "check") return CheckContent();
    if (action == "id") return PrintNewId();
    if (action == "offers") return GenerateOffers();
    if (action == "speeds") return RewriteVillagerTable(FillSpeedTable, arguments.subspan(1));
    if (action == "tips") return RewriteVillagerTable(FillTipTable, arguments.subspan(1));
    if (action == "preview") return PreviewContent(arguments.subspan(1));
    fmt::print(
        stderr,
        "usage: ./dev content check | id | offers | speeds|tips LAST BASE STEP | preview OUT.png PATH...\n");
    return 2;
}

}  // namespace
}  // namespace brindle

int main(int count, char** arguments) {
    try {
        // The first entry is the program's name, so count must be at least 1 here.
        return brindle::RunContentTool(std::span(arguments, count).subspan(1));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
