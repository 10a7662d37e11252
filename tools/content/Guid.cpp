/*
 * Formats random bits as a version 4 UUID: the literal 4 is the version, and 0x8000 with 14 random
 * bits keeps the fourth group within 8000 to bfff.
 */
#include "tools/content/Guid.hpp"

#include <random>

#include <fmt/core.h>

namespace brindle {

std::string NewGuid() {
    std::random_device device;
    const auto bits = [&](unsigned count) { return device() & ((1U << count) - 1); };
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:06x}{:06x}", bits(16), bits(16), bits(16),
                       bits(12), 0x8000U | bits(14), bits(24), bits(24));
}

}  // namespace brindle
