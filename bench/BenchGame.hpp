/*
 * Launches the game's first scene on a headless host as it is constructed, so that a benchmark
 * built on it starts with a running game, which scripts can then steer.
 */
#pragma once

#include <iostream>
#include <sstream>

#include "engine/core/Log.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/playtest/Driver.hpp"

namespace brindle {

/// The launched game, with nothing but errors in its log.
struct BenchGame {
    explicit BenchGame(ContentFiles files = ReadGameFiles()) : content(std::move(files)) {
        host.Launch(kFirstScene);
    }

    /// Runs playtest commands.
    void Script(const std::string& commands) {
        std::istringstream script(commands);
        Driver(host, std::cout).Run(script);
    }

    // Declared first, so the log is already quiet while the host is made and launched, and stays
    // so until the host is gone.
    LogCapture quiet{[](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) Log::Print(level, line);
    }};
    Content content;
    // Holds on to `content`, so it must stay declared after it: members are destroyed in reverse,
    // the host first.
    HeadlessHost host{content, GameTypes()};
};

}  // namespace brindle
