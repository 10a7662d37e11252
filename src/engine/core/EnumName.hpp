#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace brindle {
namespace detail {

inline constexpr int kMostEnumerators = 32;

/// The compiler spells the enumerator in the signature: "... [value = brindle::Ease::Linear]". A number that
/// names none is spelled as a cast: "... [value = (brindle::Ease)31]".
template <auto value>
constexpr std::string_view SpellEnumerator() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int... values>
constexpr auto SpellEnumerators(std::integer_sequence<int, values...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(values)>()...};
}

}  // namespace detail

/// The names of an `enum class` with values from 0 to 31, by value; empty where a value has none.
template <class Enum>
inline constexpr auto kEnumNames =
    detail::SpellEnumerators<Enum>(std::make_integer_sequence<int, detail::kMostEnumerators>());

/// The names of an `enum class` that goes on from `Base`: its own enumerators start after `Base`'s last, and
/// the values below them take `Base`'s names. Declare it as the enumeration's `kEnumNames`.
template <class Enum, class Base>
constexpr auto ContinuedEnumNames() {
    auto names = detail::SpellEnumerators<Enum>(std::make_integer_sequence<int, detail::kMostEnumerators>());
    for (std::size_t index = 0; index < names.size(); ++index)
        if (names[index].empty()) names[index] = kEnumNames<Base>[index];
    return names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

}  // namespace brindle
