/*
 * Steps a 64-bit state and derives floats and whole numbers from it, one step per draw.
 */
#include "engine/core/Random.hpp"

namespace brindle {

// The SplitMix64 generator.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
    return bits ^ bits >> 31U;
}

float RandomStream::Value() {
    constexpr unsigned kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / static_cast<float>(1U << kFloatBits);
}

int RandomStream::Range(int min, int end) {
    if (end <= min) return min;
    // Subtracts in 64 bits, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

}  // namespace brindle
