#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"

namespace brindle {

class Camera;
class CanvasGroup;
class Component;
class Object;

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

    /// Makes a group fully visible; it takes touches only if it is `interactable`.
    static void Activate(CanvasGroup& group, bool interactable = true);
    /// Makes a group inert, and by default invisible.
    static void Deactivate(CanvasGroup& group, float alpha = 0);
    /// Puts an element of a screen canvas over the point where the camera sees `worldPosition`.
    static void SetWorldPositionToRectTransform(Object& element, Vec3 worldPosition, const Camera& camera);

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
