#pragma once

#include <optional>
#include <string>

namespace brindle {

/// What the tutorial shows the player to touch: the hole in its mask, or the thing of the world under its
/// arrow. Like `Sight`, it only looks.
class Guide {
public:
    /// The path of that target, or nothing while the tutorial points at nothing.
    static std::optional<std::string> PointedAt();
};

}  // namespace brindle
