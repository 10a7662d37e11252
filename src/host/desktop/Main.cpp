/*
 * Reads the command line, picks the save folder, runs the game until the player quits, and turns
 * the outcome into an exit status: 0 for a clean run or `--help`, 2 for arguments it does not
 * understand, and 1 for an exception or an error logged along the way.
 */
#include <cstdlib>
#include <span>

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "engine/content/FileDigests.hpp"
#include "engine/core/Log.hpp"
#include "host/desktop/DesktopHost.hpp"

namespace brindle {
namespace {

constexpr std::string_view kUsage = R"(usage: brindle-gate [--save DIR] [--debug]

  --save DIR  keep the save there, rather than in $XDG_DATA_HOME/brindle-gate
  --debug     switch on the debug panel and the hotkeys
)";

constexpr const char* kDamagedFiles =
    "The game's files are damaged, so it cannot start. Build it again with ./dev play to mend them.";

// A variable that is set but empty counts as unset, or the save would land in a path relative to
// the current folder.
std::filesystem::path UsualSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "brindle-gate";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("There is no home folder to save in: name one with --save.");
    return std::filesystem::path(home) / ".local/share/brindle-gate";
}

int RunGame(std::span<char*> arguments) {
    std::filesystem::path saveFolder;
    bool isDebug = false;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        // A `--save` with nothing after it fails this test and ends in the usage text with status
        // 2. Given twice, the later folder wins.
        if (argument == "--save" && next != arguments.end()) {
            saveFolder = *next++;
        } else if (argument == "--debug") {
            isDebug = true;
        } else {
            const bool wantsHelp = argument == "--help";
            fmt::print(wantsHelp ? stdout : stderr, "{}", kUsage);
            return wantsHelp ? 0 : 2;
        }
    }
    // Play goes on after an error in a callback, such as a faulty template, but the exit status tells of it.
    bool hasFailed = false;
    const LogCapture watch([&hasFailed](LogLevel level, std::string_view line) {
        hasFailed = hasFailed || level == LogLevel::Error;
        Log::Print(level, line);
    });
    // The host is a temporary, destroyed at the end of this statement while `watch` still listens,
    // so an error logged during shutdown also reaches the status.
    DesktopHost(saveFolder.empty() ? UsualSaveFolder() : saveFolder, isDebug).Run();
    return hasFailed ? 1 : 0;
}

}  // namespace
}  // namespace brindle

int main(int count, char** arguments) {
    try {
        // Drops the program's own name.
        return brindle::RunGame(std::span(arguments, count).subspan(1));
    } catch (const brindle::DamagedFiles& damage) {
        // Before any of the damaged files is read: the window's own box needs neither the font nor the art.
        fmt::print(stderr, "{}\n{}\n", brindle::kDamagedFiles, damage.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brindle Gate", brindle::kDamagedFiles, nullptr);
        return 1;
    } catch (const std::exception& failure) {
        // Reached also when there is no display or no home folder, so the text is printed as it
        // stands, for the player.
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
