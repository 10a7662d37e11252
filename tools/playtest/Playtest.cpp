/*
 * Reads the command line, then launches the game on a headless device, has a Driver play the
 * script, and quits. Settings, clock and screen size are put in place before the launch. Errors in
 * the game's log are only noted when they occur; the health check that the driver calls turns them
 * into failures, together with balances below zero. Trace lines and the driver's answers go to the
 * same stream.
 */
#include "tools/playtest/Playtest.hpp"

#include <charconv>

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/scene/Library.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Driver.hpp"
#include "tools/playtest/Trace.hpp"

namespace brindle {
namespace {

constexpr int kMostPixels = 8192;
// Any slower and the clock would cut the frames short.
constexpr int kLowestFrameRate = 10;
constexpr int kHighestFrameRate = 1000;
constexpr int kMostTraceSeconds = 3600;

// The whole text must be the number: "60fps", an empty text and a value too large for the type are
// all refused, as is a minus sign when the type is unsigned.
template <class Number>
Number ParseWhole(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least || number > most) {
        throw PlaytestFailure(
            fmt::format("expected a whole number from {} to {}, not \"{}\"", least, most, text));
    }
    return number;
}

glm::ivec2 ParseSize(std::string_view text) {
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        throw PlaytestFailure(fmt::format("expected WIDTHxHEIGHT, not \"{}\"", text));
    // "540x1170" splits at index 3 into 540 and 1170. A second "x" stays in the height, which
    // ParseWhole then refuses.
    return {ParseWhole(text.substr(0, by), 1, kMostPixels), ParseWhole(text.substr(by + 1), 1, kMostPixels)};
}

DateTime ParseMoment(std::string_view text) {
    const std::optional<DateTime> moment = DateTime::ParseIso(text);
    if (!moment)
        throw PlaytestFailure(fmt::format("expected a time like 2030-01-15T12:00:00Z, not \"{}\"", text));
    // A time of local kind is converted to UTC; any other kind is taken as it stands.
    return moment->Kind() == DateTimeKind::Local ? moment->ToUtc() : *moment;
}

/// Spending checks the balance, so a balance below zero is a fault wherever it comes from.
void CheckBalances() {
    // Stops at the first currency below zero; a balance of exactly zero passes.
    for (const ResourceSO* currency : Library::LoadAll<ResourceSO>("currencies")) {
        if (currency->Current() < 0) {
            throw PlaytestFailure(
                fmt::format("{} stands at {}", currency->DisplayName(), currency->Current().ToString()));
        }
    }
}

}  // namespace

// Options may come in any order, and a repeated one overrides the earlier value. At most one
// script can be named.
PlaytestOptions PlaytestOptions::Parse(std::span<const std::string> arguments) {
    PlaytestOptions options;
    // The header has no increment because the body advances `next`: once for the argument, and
    // once more in `value` for an option that takes one.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end()) throw PlaytestFailure(fmt::format("{} needs a value", argument));
            return *next++;
        };
        if (argument == "--save") {
            options.saveFolder = value();
        } else if (argument == "--seed") {
            // The type is spelled out because the text's two limits, 0 and UINT64_MAX, have
            // different types and could not be deduced as one.
            options.seed = ParseWhole<std::uint64_t>(value(), 0, UINT64_MAX);
        } else if (argument == "--now") {
            options.now = ParseMoment(value());
        } else if (argument == "--size") {
            options.size = ParseSize(value());
        } else if (argument == "--fps") {
            options.frameRate = ParseWhole(value(), kLowestFrameRate, kHighestFrameRate);
        } else if (argument == "--debug") {
            options.isDebug = true;
        } else if (argument == "--scene") {
            options.scene = value();
        } else if (argument == "--trace") {
            options.traceSeconds = ParseWhole(value(), 1, kMostTraceSeconds);
        } else if (argument.starts_with("--") || !options.script.empty()) {
            // Catches unknown options and anything that follows a script name, even a lone "-".
            throw PlaytestFailure(fmt::format("unexpected \"{}\"\n{}", argument, kUsage));
        } else if (argument != "-") {
            // A lone "-" leaves the script empty, which stands for standard input.
            options.script = argument;
        }
    }
    return options;
}

void RunPlaytest(const PlaytestOptions& options, Content& content, std::istream& script,
                 std::ostream& answers) {
    std::optional<std::string> firstError;
    // Set up before the device, so errors logged while the device is built or launched count too.
    // Only the first is kept, as the failure names one line, and it is never cleared: every later
    // check fails as well.
    const LogCapture capture([&](LogLevel level, std::string_view line) {
        Log::Print(level, line);
        if (level == LogLevel::Error && !firstError) firstError = line;
    });
    const auto checkLog = [&] {
        if (firstError) throw PlaytestFailure("the game logged an error: " + *firstError);
    };
    const auto checkHealth = [&] {
        checkLog();
        CheckBalances();
    };

    HeadlessHost device(content, GameTypes());
    if (!options.saveFolder.empty()) device.UseFolder(options.saveFolder);
    if (options.now) device.GetCalendar().Set(*options.now);
    if (options.size) Screen::SetPixels(*options.size);
    device.Settings().seed = options.seed;
    device.Settings().isDebug = options.isDebug;
    device.SetFrameRate(options.frameRate);

    double nextTrace = 0;
    // Taken as the starting count, so that only later writes call for an extra trace line.
    int writesTraced = Preferences::Writes();
    if (options.traceSeconds > 0) {
        // Flushed at once: whoever reads it may end the game at any moment. A frame that wrote the save has a
        // line too, since what it wrote may lie between two lines, just after a purchase.
        device.afterFrame = [&] {
            // `nextTrace` starts at 0, so the first frame always gives a line.
            if (device.Elapsed() < nextTrace && Preferences::Writes() == writesTraced) return;
            // An extra line also restarts the interval: with 10 s between lines, a save written at
            // 4 s puts the next regular line at 14 s.
            nextTrace = device.Elapsed() + options.traceSeconds;
            writesTraced = Preferences::Writes();
            answers << TraceAnswer(device) << '\n' << std::flush;
        };
    }
    device.Launch(options.scene);
    // The driver is a temporary, so its hand, monkey and autoplayer are gone before the device
    // quits.
    Driver(device, answers, checkHealth).Run(script);
    device.Quit();
    // Catches errors logged while quitting, and those from the launch when an empty script never
    // led to a health check.
    checkLog();
}

}  // namespace brindle
