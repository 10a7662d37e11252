/*
 * Builds indented JSON by appending to a string that the caller owns. The depth sets the indent,
 * and a single flag tells whether the bracket now open is still empty, which decides on commas and
 * on a line of its own for the closing bracket.
 */
#include "game/foundation/save/SaveWriter.hpp"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace brindle {
namespace {

constexpr std::size_t kIndentSpaces = 2;
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
// Each letter stands at the index of its character in `kEscaped`, so the two must keep the same
// order.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

}  // namespace

void SaveWriter::Integer(std::int64_t number) {
    fmt::format_to(std::back_inserter(_text), "{}", number);
}

template <class Number>
void SaveWriter::Shortest(Number number) {
    // JSON has no number for NaN or the infinities, so they go out as quoted texts.
    if (std::isnan(number)) return Text("NaN");
    if (std::isinf(number)) return Text(number < 0 ? "-Infinity" : "Infinity");
    const std::size_t start = _text.size();
    fmt::format_to(std::back_inserter(_text), "{}", number);
    // Searched from `start`, so that earlier text is left alone. 1e+20 becomes 1E+20, and 3
    // becomes 3.0.
    if (const std::size_t exponent = _text.find('e', start); exponent != std::string::npos) {
        _text[exponent] = 'E';
    } else if (_text.find('.', start) == std::string::npos) {
        _text += ".0";
    }
}

void SaveWriter::Real(float number) {
    Shortest(number);
}

void SaveWriter::Real(double number) {
    Shortest(number);
}

void SaveWriter::Text(std::string_view text) {
    _text += '"';
    for (const char letter : text) {
        if (const std::size_t escape = kEscaped.find(letter); escape != std::string_view::npos) {
            _text += {'\\', kEscapeLetters[escape]};
        } else if (static_cast<unsigned char>(letter) < ' ') {
            fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<int>(letter));
        } else {
            _text += letter;
        }
    }
    _text += '"';
}

void SaveWriter::Open(char bracket) {
    _text += bracket;
    ++_depth;
    _isEmpty = true;
}

void SaveWriter::Member(std::string_view name) {
    Element();
    Text(name);
    _text += ": ";
}

void SaveWriter::Element() {
    if (!_isEmpty) _text += ',';
    _isEmpty = false;
    NewLine();
}

void SaveWriter::Close(char bracket) {
    // Lowered before the new line, so that the bracket lines up with the line that opened it.
    --_depth;
    if (!_isEmpty) NewLine();
    // The flag now speaks for the enclosing bracket, which holds at least the value just closed,
    // so its next element gets a comma.
    _isEmpty = false;
    _text += bracket;
}

void SaveWriter::NewLine() {
    _text += '\n';
    _text.append(_depth * kIndentSpaces, ' ');
}

}  // namespace brindle
