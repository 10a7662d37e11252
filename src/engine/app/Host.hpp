#pragma once

#include <cstdint>

namespace brindle {

class Content;

/// What the application gets from the platform that it runs on. All of it outlives the application.
struct Host {
    Content* content = nullptr;
    /// The same seed and the same input give the same game.
    std::uint64_t seed = 0;
    /// Started with `--debug`.
    bool isDebug = false;
};

}  // namespace brindle
