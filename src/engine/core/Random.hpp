#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace brindle {

/// A sequence of random numbers that is the same on every platform for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `end`; `min` when that range is empty.
    int Range(int min, int end);

private:
    std::uint64_t _state;
};

/// The game's own stream, seeded by the host. Whatever runs only when frames are drawn, or only for the
/// eye, keeps a stream of its own, so that looking at the game does not change it.
class Random {
public:
    static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }

    static float Value() { return _stream.Value(); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static int Range(int min, int end) { return _stream.Range(min, end); }

    /// One element of a list. An empty list throws.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    static inline RandomStream _stream;
};

}  // namespace brindle
