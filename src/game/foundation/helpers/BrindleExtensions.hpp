#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"

namespace brindle {

class Component;

/// Small helpers that the whole game shares.
class BrindleExtensions {
public:
    /// Runs the action after a while of game time, unless the component's object is deactivated first.
    static RoutineHandle DelayRoutine(Component& component, float seconds, std::function<void()> action);

    /// Up to three characters as they are; beyond that the prefix, a space and "1.23K" or "1.23M".
    static std::string ToCurrency(int amount, std::string_view prefix = {});
    static std::string ToCurrency(float amount, std::string_view prefix = {});
    /// "01:02:05"; the hours do not wrap.
    static std::string FormatTime(int totalSeconds);

    /// An empty list throws.
    template <class List>
    static auto& GetRandom(List& list) {
        return Random::Pick(list);
    }

    /// From `startIndex` up to but not including `endIndex`.
    template <class List>
    static auto& GetRandom(List& list, int startIndex, int endIndex) {
        return list.at(Random::Range(startIndex, endIndex));
    }
};

}  // namespace brindle
