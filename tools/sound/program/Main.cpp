/*
 * Runs the chosen plays one after another, each on a new host with a recorder as its audio device,
 * and writes the mix, the cues and their list into one folder. An exception from any play ends the
 * program with its message and exit code 1, while wrong usage gives 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "engine/core/Log.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/sound/Plays.hpp"
#include "tools/sound/SoundRecorder.hpp"

namespace brindle {
namespace {

constexpr std::string_view kUsage =
    "usage: brindle-sound FOLDER [PLAY...]\n"
    "Records the game's mix over each play (all of them when none is named) into FOLDER/PLAY.wav, and each\n"
    "clip that it played, alone at the volume that it was played at, into FOLDER/cues/CLIP@VOLUME.wav; and\n"
    "FOLDER/PLAY.cues lists the cues of a play, and how often each was played.";

void Record(const SoundPlay& play, const std::filesystem::path& folder) {
    Content content(ReadGameFiles());
    HeadlessHost host(content, GameTypes());
    // Declared after the host, whose clock it reads, and so destroyed before it.
    SoundRecorder recorder([&host] { return host.Elapsed(); },
                           (folder / fmt::format("{}.wav", play.name)).string());
    // Set before the launch, so that the first scene's sounds are recorded too.
    host.Settings().audio = &recorder;
    try {
        host.Launch(kFirstScene);
        play.play(host);
    } catch (...) {
        // The game's sources stop as it quits, and the recorder goes first.
        host.Quit();
        // The recorder's destructor closes the mix, but no cues or list are written.
        throw;
    }
    host.Quit();
    // Comes before the cues, as voices left over from the play would sound in their files.
    recorder.Finish();
    // The plays share this folder, so a later one writes over a cue of the same name.
    recorder.WriteEachCue((folder / "cues").string());
    std::ofstream list(folder / fmt::format("{}.cues", play.name));
    for (const auto& [name, cue] : recorder.Cues()) list << name << ' ' << cue.plays << '\n';
    fmt::print("{}: {:.0f} s, {} cues\n", play.name, host.Elapsed(), recorder.Cues().size());
}

int RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].starts_with("-")) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    const std::filesystem::path folder = arguments[0];
    // Makes the folder itself as well, since opening a file for writing creates no directories.
    std::filesystem::create_directories(folder / "cues");
    const LogCapture quiet([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) Log::Print(level, line);
    });
    const std::vector<std::string> wanted(arguments.begin() + 1, arguments.end());
    // Plays run in the order of `SoundPlays`, whatever the order of the arguments.
    for (const SoundPlay& play : SoundPlays()) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), play.name) != wanted.end())
            Record(play, folder);
    }
    return 0;
}

}  // namespace
}  // namespace brindle

int main(int count, char** arguments) {
    try {
        return brindle::RunProgram({arguments + 1, arguments + count});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
