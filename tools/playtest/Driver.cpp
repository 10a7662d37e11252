/*
 * Turns a playtest script into gestures, waits and checks on a headless device. A command passes
 * through Execute, which ties a failure to its script line, and then Dispatch, which picks the
 * handler. Repeated blocks and included scripts come back through Execute, so they can nest.
 * Handlers with a time limit share StepUntil, which measures that limit in the device's elapsed
 * time. Failures travel as exceptions, and the first one ends the run.
 */
#include "tools/playtest/Driver.hpp"

#include <fstream>
#include <map>
#include <ostream>

#include <fmt/core.h>

#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Answers.hpp"
#include "tools/playtest/Guide.hpp"
#include "tools/playtest/Preset.hpp"
#include "tools/playtest/Reach.hpp"

namespace brindle {
namespace {

// Looking costs more than a frame does.
constexpr double kGlanceSeconds = 0.05;
// Longer than the story's pictures or an advert's countdown hold the screen.
constexpr double kLongestWithoutWayOut = 30;

// Quotes each text on the screen, so that the message tells a changed wording from a text that
// never came.
std::string NotShown(std::string_view text) {
    std::string shown;
    for (const SeenText& seen : Sight::Texts()) shown += fmt::format(" \"{}\"", seen.text);
    return fmt::format("no visible text contains \"{}\"; on the screen:{}", text,
                       shown.empty() ? " none" : shown);
}

}  // namespace

// The seed is read here, so the device's settings must be filled in before a driver is built. Its
// complement seeds the monkey, which therefore never starts from the same number as the game. The
// callback for `_player` captures `this`, so the driver must stay where it was built.
Driver::Driver(HeadlessHost& device, std::ostream& answers, std::function<void()> checkHealth)
    : _device(device),
      _answers(answers),
      _checkHealth(std::move(checkHealth)),
      _hand(device),
      _monkey(device, ~device.Settings().seed),
      _player(device, [this] { _checkHealth(); }) {}

void Driver::Run(std::istream& script) {
    Script commands(script);
    while (const std::optional<Command> command = commands.Next()) Execute(*command);
}

// Checks the health after the command as well, since some commands run no frames and would
// otherwise pass a fault on to the next line.
void Driver::Execute(const Command& command) {
    try {
        Dispatch(command);
        _checkHealth();
    } catch (const PlaytestFailure& failure) {
        // A command inside a repeated block has already put its own line on the failure. Wrapping
        // it again would blame the line of the outer `repeat`.
        if (failure.NamesLine()) throw;
        throw PlaytestFailure(command.line, fmt::format("{}: {}", command.name, failure.what()));
    } catch (const std::exception& failure) {
        throw PlaytestFailure(command.line, failure.what());
    }
}

void Driver::Dispatch(const Command& command) {
    static const std::map<std::string_view, void (Driver::*)(Arguments)> kCommands{
        {"wait", &Driver::Wait},
        {"expect", &Driver::Expect},
        {"expect-no", &Driver::ExpectNo},
        {"until", &Driver::Until},
        {"until-no", &Driver::UntilNo},
        {"expect-target", &Driver::ExpectTarget},
        {"expect-no-target", &Driver::ExpectNoTarget},
        {"tap", &Driver::Tap},
        {"tap-within", &Driver::TapWithin},
        {"tap-arrow", &Driver::TapArrow},
        {"hold", &Driver::Hold},
        {"touch", &Driver::TouchAt},
        {"drag", &Driver::Drag},
        {"key", &Driver::Key},
        {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},
        {"restart", &Driver::Restart},
        {"look", &Driver::Look},
        {"stats", &Driver::Stats},
        {"shot", &Driver::Shot},
        {"include", &Driver::Include},
        {"monkey", &Driver::LooseMonkey},
        {"autoplay", &Driver::PlayOn},
    };
    const Arguments arguments(command.arguments);
    // Handlers in the table need only the arguments. The commands below also need their block, so
    // they cannot share that signature.
    if (const auto found = kCommands.find(command.name); found != kCommands.end()) {
        (this->*found->second)(arguments);
    } else if (command.name == "preset") {
        Preset(_device, command.block);
    } else if (command.name == "repeat") {
        Repeat(arguments, command.block);
    } else if (command.name == "repeat-until") {
        RepeatUntil(arguments, command.block);
    } else {
        throw PlaytestFailure("no such command");
    }
}

// The condition is tested before the deadline, so it is looked at once even when `seconds` is 0,
// and once more after the last step. The deadline is tested only between steps: with a limit of 1
// s, a step that starts at 0.9 s and lasts 5 s still runs to its end.
bool Driver::StepUntil(double seconds, const std::function<bool()>& condition,
                       const std::function<void()>& step) {
    const double deadline = _device.Elapsed() + seconds;
    while (!condition()) {
        const double before = _device.Elapsed();
        if (before >= deadline) return false;
        step();
        // A step may take no game time, such as a repeated block that only checks texts. Without
        // this frame the clock would stand still and the loop might never reach its deadline.
        if (_device.Elapsed() == before) _device.RunFrames();
        _checkHealth();
    }
    return true;
}

bool Driver::WaitUntil(double seconds, const std::function<bool()>& condition) {
    return StepUntil(seconds, condition, [&] { _device.RunFor(kGlanceSeconds); });
}

void Driver::Wait(Arguments arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    // Counts whole frames instead of comparing clock times: at 60 frames a second, 0.5 s is 30
    // frames, and 0.001 s rounds to none. Going frame by frame raises a fault in the frame where
    // it shows.
    for (long frames = std::lround(seconds / _device.FrameSeconds()); frames > 0; --frames) {
        _device.RunFrames();
        _checkHealth();
    }
}

void Driver::Expect(Arguments arguments) {
    const std::string_view text = arguments.Text();
    if (!Sight::Shows(text)) throw PlaytestFailure(NotShown(text));
}

void Driver::ExpectNo(Arguments arguments) {
    const std::string_view text = arguments.Text();
    if (Sight::Shows(text)) throw PlaytestFailure(fmt::format("a visible text contains \"{}\"", text));
}

void Driver::Until(Arguments arguments) {
    const double seconds = arguments.Seconds();
    // The text is read from a copy of the arguments, which leaves the original ready for Expect
    // below. The result of the wait is dropped, because Expect looks again and words the failure.
    WaitUntil(seconds, [text = Arguments(arguments).Text()] { return Sight::Shows(text); });
    Expect(arguments);
}

void Driver::UntilNo(Arguments arguments) {
    const double seconds = arguments.Seconds();
    // Stops at the first glance without the text; running out of time is reported by ExpectNo,
    // which finds the text still there.
    WaitUntil(seconds, [text = Arguments(arguments).Text()] { return !Sight::Shows(text); });
    ExpectNo(arguments);
}

void Driver::ExpectTarget(Arguments arguments) {
    const Reach reach(_hand, arguments.Text());
    if (!reach.Now()) throw PlaytestFailure(reach.Obstacle());
}

void Driver::ExpectNoTarget(Arguments arguments) {
    const std::string_view name = arguments.Text();
    if (Reach(_hand, name).Now()) throw PlaytestFailure(fmt::format("\"{}\" can be tapped", name));
}

void Driver::Tap(Arguments arguments) {
    // Reach gives the point to touch or throws, so the finger never goes down on a target that
    // cannot be tapped.
    _hand.Tap(Reach(_hand, arguments.Text()).OrFail());
}

void Driver::TapWithin(Arguments arguments) {
    const double seconds = arguments.Seconds();
    const std::optional<std::string> name(arguments.Text());
    TapWhenSteady(seconds, [&]() -> const std::optional<std::string>& { return name; });
}

void Driver::TapArrow(Arguments arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    // The guide is asked anew at every glance, since the tutorial may move on to another target
    // during the wait.
    TapWhenSteady(seconds, [] { return Guide::PointedAt(); });
}

void Driver::TapWhenSteady(double seconds, const std::function<std::optional<std::string>()>& name) {
    // A popup that is still growing, or a list that is still gliding, would slip from under the finger.
    std::optional<std::string> previousName;
    std::optional<Vec2> previous;
    // Two glances in a row must find the same name at a steady point, so the first glance can
    // never succeed. A target that is missing or out of reach clears `previous`, and the
    // comparison starts over.
    WaitUntil(seconds, [&] {
        const std::optional<std::string> current = name();
        const std::optional<Vec2> point = current ? Reach(_hand, *current).ByDragging() : std::nullopt;
        const bool isSteady =
            point && previous && current == previousName && Reach::IsSteady(*previous, *point);
        previousName = current;
        previous = point;
        return isSteady;
    });
    // Running out of time is no failure in itself: the target is looked up once more and tapped if
    // it can be reached, even if it never settled. The name can be empty only for TapArrow, as
    // TapWithin always supplies one.
    const std::optional<std::string> current = name();
    if (!current) throw PlaytestFailure("the tutorial points at nothing");
    _hand.Tap(Reach(_hand, *current).OrFail());
}

void Driver::Hold(Arguments arguments) {
    const double seconds = arguments.Seconds();
    _hand.Hold(Reach(_hand, arguments.Text()).OrFail(), seconds);
}

void Driver::TouchAt(Arguments arguments) {
    const Vec2 point = arguments.Point();
    arguments.End();
    // Touches the bare point without asking Reach, so it works where there is no target at all.
    _hand.Tap(point);
}

void Driver::Drag(Arguments arguments) {
    // Each argument is read in a statement of its own because reading moves through the list, and
    // C++ does not fix the order in which the arguments of one call are evaluated.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const double seconds = arguments.Seconds();
    arguments.End();
    _hand.Drag(from, to, seconds);
}

void Driver::Key(Arguments arguments) {
    const std::string_view key = arguments.Text();
    // The size counts bytes, so a character that takes several bytes in UTF-8 is refused too.
    if (key.size() != 1) throw PlaytestFailure(fmt::format("expected one character, not \"{}\"", key));
    _hand.PressKey(key.front());
}

void Driver::Pause(Arguments arguments) {
    arguments.End();
    _device.GetApplication().SetPaused(true);
}

void Driver::Resume(Arguments arguments) {
    arguments.End();
    _device.GetApplication().SetPaused(false);
}

void Driver::Restart(Arguments arguments) {
    const double seconds = arguments.Number();
    arguments.End();
    _device.Restart(seconds);
}

void Driver::Look(Arguments arguments) {
    arguments.End();
    // Flushed so that a program reading the answers gets this one before the next command runs.
    _answers << LookAnswer(_device) << '\n' << std::flush;
}

void Driver::Stats(Arguments arguments) {
    arguments.End();
    _answers << StatsAnswer(_device) << '\n' << std::flush;
}

void Driver::Shot(Arguments arguments) {
    SavePng(_device.Capture(), std::string(arguments.Text()));
}

void Driver::Include(Arguments arguments) {
    const std::string path(arguments.Text());
    // A relative path is resolved against the working directory, not against the folder of the
    // including script.
    std::ifstream script(path);
    if (!script) throw PlaytestFailure(fmt::format("{} cannot be read", path));
    try {
        Run(script);
    } catch (const PlaytestFailure& failure) {
        // Thrown anew without a line, so that Execute adds the line of the `include`. The message
        // then leads from the outer script through the path to the inner failure.
        throw PlaytestFailure(fmt::format("{}: {}", path, failure.what()));
    }
}

void Driver::LooseMonkey(Arguments arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    double lastWayOut = _device.Elapsed();
    // The condition never holds, so the monkey acts until the time is up, with a health check
    // after each act.
    StepUntil(
        seconds, [] { return false; },
        [&] {
            _monkey.Act();
            if (!Sight::Targets().empty()) lastWayOut = _device.Elapsed();
            // If targets were last seen at 12 s, the first act that ends after 42 s without any
            // fails the run.
            if (_device.Elapsed() - lastWayOut > kLongestWithoutWayOut) {
                throw PlaytestFailure(fmt::format("nothing could be tapped for {} s", kLongestWithoutWayOut));
            }
        });
}

void Driver::PlayOn(Arguments arguments) {
    const long towns = std::lround(arguments.Number());
    arguments.End();
    // A line goes out after each town, so the towns already played are reported even if a later
    // one fails. A count of zero or less plays none.
    for (long town = 0; town < towns; ++town)
        _answers << PaceAnswer(_player.PlayTown()) << '\n' << std::flush;
}

void Driver::Repeat(Arguments arguments, const std::vector<Command>& block) {
    const long rounds = std::lround(arguments.Number());
    arguments.End();
    for (long round = 0; round < rounds; ++round) {
        // Goes through Execute, so each command in each round gets its own health check and
        // reports its own line.
        for (const Command& command : block) Execute(command);
    }
}

void Driver::RepeatUntil(Arguments arguments, const std::vector<Command>& block) {
    const double seconds = arguments.Seconds();
    const auto isShown = [text = Arguments(arguments).Text()] { return Sight::Shows(text); };
    StepUntil(seconds, isShown, [&] {
        // The text is looked for before every command, so a round can stop midway: if the first of
        // three commands brings it up, the other two are not run. The time limit is tested only
        // between rounds.
        for (auto command = block.begin(); command != block.end() && !isShown(); ++command) Execute(*command);
    });
    // Fails if the time ran out, and also if the text has gone again since it was seen.
    Expect(arguments);
}

}  // namespace brindle
