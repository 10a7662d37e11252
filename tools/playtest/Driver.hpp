#pragma once

#include <functional>
#include <iosfwd>

#include "tools/playtest/Autoplay.hpp"
#include "tools/playtest/Monkey.hpp"
#include "tools/playtest/Script.hpp"

namespace brindle {

/// Carries out the commands of docs/playtest.md on a device whose game has been launched.
class Driver {
public:
    /// `checkHealth` is called as the game runs, and throws `PlaytestFailure` to end the run.
    Driver(HeadlessHost& device, std::ostream& answers, std::function<void()> checkHealth = [] {});

    /// Throws `PlaytestFailure` at the first command that fails.
    void Run(std::istream& script);

private:
    void Execute(const Command& command);
    void Dispatch(const Command& command);
    /// Takes steps until the condition holds; false when it did not within that long.
    bool StepUntil(double seconds, const std::function<bool()>& condition, const std::function<void()>& step);
    bool WaitUntil(double seconds, const std::function<bool()>& condition);

    void Wait(Arguments arguments);
    void Expect(Arguments arguments);
    void ExpectNo(Arguments arguments);
    void Until(Arguments arguments);
    void UntilNo(Arguments arguments);
    void ExpectTarget(Arguments arguments);
    void ExpectNoTarget(Arguments arguments);
    void Tap(Arguments arguments);
    void TapWithin(Arguments arguments);
    void TapArrow(Arguments arguments);
    /// Taps the target of that name once it can be tapped and has come to rest; the name may change
    /// meanwhile.
    void TapWhenSteady(double seconds, const std::function<std::optional<std::string>()>& name);
    void Hold(Arguments arguments);
    void TouchAt(Arguments arguments);
    void Drag(Arguments arguments);
    void Key(Arguments arguments);
    void Pause(Arguments arguments);
    void Resume(Arguments arguments);
    void Restart(Arguments arguments);
    void Look(Arguments arguments);
    void Stats(Arguments arguments);
    void Shot(Arguments arguments);
    void Include(Arguments arguments);
    void LooseMonkey(Arguments arguments);
    void PlayOn(Arguments arguments);
    void Repeat(Arguments arguments, const std::vector<Command>& block);
    void RepeatUntil(Arguments arguments, const std::vector<Command>& block);

    HeadlessHost& _device;
    std::ostream& _answers;
    std::function<void()> _checkHealth;
    Hand _hand;
    Monkey _monkey;
    Autoplay _player;
};

}  // namespace brindle
