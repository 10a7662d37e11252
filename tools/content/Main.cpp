/*
 * Command line entry for checking content, printing a new id and drawing previews. The first
 * argument picks the action, and its result becomes the exit code: 0 for success, 1 for faults or
 * an exception, 2 for a wrong call.
 */
#include <random>
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/ContentCheck.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/content/Preview.hpp"

namespace brindle {
namespace {

int CheckContent() {
    Content content(ReadGameFiles());
    HeadlessHost host(content, GameTypes());
    // The check works on the running application's content, so the host has to be open first.
    host.Open();
    const std::vector<std::string> faults = ContentCheck::Run();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    if (faults.empty()) fmt::print("{} content files are sound.\n", content.ListFiles().size());
    return faults.empty() ? 0 : 1;
}

/// A random GUID, for a new saved asset or stat controller.
int PrintNewId() {
    std::random_device random;
    std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // Only each 'x' is replaced; the fixed 4 and a stay, as the version and variant digits of
        // a random UUID.
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    }
    fmt::print("{}\n", id);
    return 0;
}

int RunContentTool(std::span<char*> arguments) {
    const std::string_view action = arguments.empty() ? "" : arguments.front();
    if (action == "check") return CheckContent();
    if (action == "id") return PrintNewId();
    if (action == "preview") return PreviewContent(arguments.subspan(1));
    fmt::print(stderr, "usage: ./dev content check | id | preview OUT.png PATH...\n");
    return 2;
}

}  // namespace
}  // namespace brindle

int main(int count, char** arguments) {
    try {
        // Skips the program's name.
        return brindle::RunContentTool(std::span(arguments, count).subspan(1));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
