#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brindle {

/// Appends indented JSON to a text, in the exact form that saves have; see docs/saving.md.
class SaveWriter {
public:
    explicit SaveWriter(std::string& text) : _text(text) {}

    void Word(std::string_view word) { _text += word; }
    void Integer(std::int64_t number);
    void Real(float number);
    void Real(double number);
    void Text(std::string_view text);

    /// A record or a list: `Open`, then `Member` or `Element` before each value, then `Close`.
    void Open(char bracket);
    void Member(std::string_view name);
    void Element();
    void Close(char bracket);

private:
    template <class Number>
    void Shortest(Number number);
    void NewLine();

    std::string& _text;
    std::size_t _depth = 0;
    bool _isEmpty = true;
};

}  // namespace brindle
