#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace brindle {

/// Why a playtest cannot go on.
class PlaytestFailure : public std::runtime_error {
public:
    explicit PlaytestFailure(const std::string& reason) : runtime_error(reason) {}
    PlaytestFailure(int line, std::string_view reason);

    bool NamesLine() const { return _namesLine; }

private:
    bool _namesLine = false;
};

/// What follows a command's name, taken from the left. Each call throws `PlaytestFailure` when it does not
/// fit.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string_view Word();
    double Number();
    double Seconds();
    Vec2 Point();
    /// All that is left, spaces included.
    std::string_view Text();
    void End() const;

private:
    std::string_view _rest;
};

struct Command {
    int line = 0;
    std::string name;
    std::string arguments;
    /// For a `repeat` or a `preset`: the commands up to its `end`.
    std::vector<Command> block;
};

/// Reads commands no further ahead than it must, so that a program can steer a run by its answers.
class Script {
public:
    explicit Script(std::istream& text) : _text(text) {}

    /// Nothing at the script's end.
    std::optional<Command> Next();

private:
    void ReadBlock(Command& opener);

    std::istream& _text;
    int _line = 0;
};

}  // namespace brindle
