#pragma once

#include <string>
#include <string_view>

namespace brindle {

class Value;

/// A baked sound, which content names as art/README.md lists it. A clip that content left unset plays
/// nothing.
struct AudioClip {
    std::string name;
    std::string_view vorbis;  ///< The file's bytes, owned by the `Content`.

    explicit operator bool() const { return !name.empty(); }
};

void Read(const Value& value, AudioClip& clip);

}  // namespace brindle
