#include "tools/playtest/Script.hpp"

#include <charconv>
#include <istream>
#include <utility>

#include <fmt/core.h>

namespace brindle {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
        if (at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos) return line.substr(0, at);
    }
    return line;
}

}  // namespace

PlaytestFailure::PlaytestFailure(int line, std::string_view reason)
    : runtime_error(fmt::format("line {}: {}", line, reason)), _namesLine(true) {}

std::string_view Arguments::Word() {
    const std::string_view text = Text();
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    _rest = text.substr(word.size());
    return word;
}

double Arguments::Number() {
    const std::string_view word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        throw PlaytestFailure(fmt::format("expected a number, not \"{}\"", word));
    }
    return number;
}

double Arguments::Seconds() {
    constexpr double kLongestSeconds = 1e6;
    const double seconds = Number();
    if (seconds < 0 || seconds > kLongestSeconds) {
        throw PlaytestFailure(fmt::format("expected 0 to {} seconds, not {}", kLongestSeconds, seconds));
    }
    return seconds;
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string_view Arguments::Text() {
    const std::string_view text = Trimmed(std::exchange(_rest, {}));
    if (text.empty()) throw PlaytestFailure("an argument is missing");
    return text;
}

void Arguments::End() const {
    if (!Trimmed(_rest).empty()) throw PlaytestFailure(fmt::format("unexpected \"{}\"", Trimmed(_rest)));
}

std::optional<Command> Script::Next() {
    for (std::string line; std::getline(_text, line);) {
        ++_line;
        const std::string_view text = Trimmed(WithoutComment(line));
        if (text.empty()) continue;
        const std::string_view name = Arguments(text).Word();
        Command command{_line, std::string(name), std::string(Trimmed(text.substr(name.size()))), {}};
        if (name == "repeat" || name == "repeat-until" || name == "preset") ReadBlock(command);
        return command;
    }
    return std::nullopt;
}

void Script::ReadBlock(Command& opener) {
    while (std::optional<Command> command = Next()) {
        if (command->name == "end") return;
        opener.block.push_back(std::move(*command));
    }
    throw PlaytestFailure(opener.line, fmt::format("\"{}\" has no \"end\"", opener.name));
}

}  // namespace brindle
