#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DateTime.hpp"
#include "tests/support/TempFolder.hpp"

extern char** environ;

namespace brindle {
namespace {

using Json = nlohmann::json;
using Trace = std::vector<Json>;

constexpr int kKills = 20;
/// Of the game's time: a write at least this often while play changes something.
constexpr double kMostLostSeconds = 30;
/// Trace lines come a second of play apart, so the kill came at most this long after the last one.
constexpr double kTraceSeconds = 1;
/// Of the wall's time, from the launch. The driver plays about a hundred times faster than that.
constexpr int kEarliestKillMs = 300;
constexpr int kLatestKillMs = 2500;
/// A saved amount keeps this share of itself at least.
constexpr double kAmountsHeld = 1 - 1e-12;

/// The playtest driver of the same build as these tests.
std::filesystem::path Driver() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindle-playtest";
}

/// Starts the driver with its answers going to a file; the log goes nowhere.
pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& answers) {
    std::vector<std::string> line{Driver().string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(line.size() + 1);
    for (std::string& argument : line) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + line[0]);
    return child;
}

/// The whole trace lines of what the driver answered; one that a kill cut short is no line.
Trace ReadTrace(const std::filesystem::path& answers) {
    Trace trace;
    std::ifstream file(answers);
    for (std::string line; std::getline(file, line);) {
        Json answer = Json::parse(line, nullptr, false);
        if (!answer.is_discarded() && answer.contains("trace")) trace.push_back(std::move(answer));
    }
    return trace;
}

std::string Moment(std::int64_t ticks) {
    return DateTime(ticks, DateTimeKind::Utc).ToIso();
}

/// What the kill could have cost at most: the lines from 30 seconds before it until it.
struct Window {
    explicit Window(const Trace& trace) {
        const double latestKill = trace.back()["trace"].get<double>() + kTraceSeconds;
        auto first = std::find_if(trace.rbegin(), trace.rend(), [&](const Json& line) {
            return line["trace"].get<double>() <= latestKill - kMostLostSeconds;
        });
        lines.assign(first == trace.rend() ? trace.begin() : std::prev(first.base()), trace.end());
    }

    const Json& Before() const { return lines.front(); }
    const Json& Last() const { return lines.back(); }
    bool IsInOneTown() const { return Before()["town"] == Last()["town"]; }
    double Least(const char* key) const {
        double least = lines.front()[key].get<double>();
        for (const Json& line : lines) least = std::min(least, line[key].get<double>());
        return least;
    }
    double Most(const char* key) const {
        double most = lines.front()[key].get<double>();
        for (const Json& line : lines) most = std::max(most, line[key].get<double>());
        return most;
    }

    Trace lines;
};

}  // namespace

// Plays the first towns, ending the game at seeded moments as a crash or a phone's low-memory kill would, and
// each time starts again from what is on disk.
TEST(Kills, CostNoMoreThanTheLastThirtySecondsAndPayNoAbsenceTwice) {
    const TempFolder folder;
    const std::string save = (folder / "game").string();
    std::ofstream(folder / "play.play") << "autoplay 8\n";
    // Long enough for the town to be in, whose machines tell their levels; too short for a write.
    std::ofstream(folder / "return.play") << "wait 3\n";
    std::mt19937 random(23);
    std::uniform_int_distribution<int> killMs(kEarliestKillMs, kLatestKillMs);
    std::int64_t now = DateTime::ParseIso("2030-01-15T12:00:00Z")->Ticks();
    Trace known;

    for (int round = 1; round <= kKills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const std::filesystem::path played = folder / "played";
        const pid_t game = Start({"--save", save, "--seed", std::to_string(round), "--now", Moment(now),
                                  "--trace", "1", (folder / "play.play").string()},
                                 played);
        std::this_thread::sleep_for(std::chrono::milliseconds(killMs(random)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // A kill before the first frame, as can come under the sanitizers, leaves what the last start found.
        if (Trace trace = ReadTrace(played); !trace.empty()) known = std::move(trace);
        ASSERT_FALSE(known.empty());
        const Window window(known);
        now = window.Last()["now"].get<std::int64_t>() + TimeSpan::kTicksPerSecond;

        const std::filesystem::path returned = folder / "returned";
        const pid_t again =
            Start({"--save", save, "--now", Moment(now), "--trace", "1", (folder / "return.play").string()},
                  returned);
        int status = 0;
        waitpid(again, &status, 0);
        ASSERT_EQ(status, 0) << "the game did not start again";
        const Trace restart = ReadTrace(returned);
        ASSERT_FALSE(restart.empty());
        known = restart;
        const Json& restored = restart.back();

        EXPECT_GE(restored["town"], window.Before()["town"]);
        // The kill may come between a frame's write and its line: then the save is newer than every line, and
        // what it holds may have been spent on what no line saw yet.
        const std::int64_t savedAt = restart.front()["leftAt"].get<std::int64_t>();
        const bool isNewerThanTrace = savedAt > window.Last()["now"].get<std::int64_t>();
        // Only the town's own progress counts while the player is in it; a move resets it.
        if (window.IsInOneTown() && restored["town"] == window.Last()["town"]) {
            const Json& floor = isNewerThanTrace ? window.Last() : window.Before();
            for (const char* key : {"levels", "quests", "hunt", "gear"}) {
                EXPECT_GE(restored[key], floor[key]) << key;
            }
            for (const char* key : {"Money", "Coin", "Star"}) {
                if (isNewerThanTrace) continue;
                EXPECT_GE(restored[key].get<double>(), window.Least(key) * kAmountsHeld)
                    << key << " came back as " << restored.dump() << "\nafter the 30 seconds from "
                    << window.Before().dump() << "\nto " << window.Last().dump();
            }
        }
        if (!isNewerThanTrace) {
            EXPECT_GE(restored["Gem"], window.Least("Gem"));
            EXPECT_LE(restored["Gem"], window.Most("Gem")) << "a spent gem came back";
        }
        // A game killed before its first write starts afresh, with no absence to pay.
        if (savedAt != 0) {
            EXPECT_LE(static_cast<double>(now - savedAt),
                      (kMostLostSeconds + kTraceSeconds) * TimeSpan::kTicksPerSecond)
                << "the next welcome back pays for time spent playing";
        }
    }
}

}  // namespace brindle
