/*
 * Gathers stateless helpers for delayed actions, number and time texts, canvas groups and screen
 * placement. Both ToCurrency overloads share one template, and both group switches share
 * SwitchGroup.
 */
#include "game/foundation/helpers/BrindleExtensions.hpp"

#include <fmt/format.h>

#include "engine/core/Waits.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

constexpr std::size_t kLongestPlain = 3;
constexpr std::size_t kLongestInThousands = 6;

// Both touch flags change together, so a group that takes no touches does not block them either,
// even when it is still partly visible.
void SwitchGroup(CanvasGroup& group, float alpha, bool takesTouches) {
    group.SetAlpha(alpha);
    group.SetInteractable(takesTouches);
    group.SetBlocksRaycasts(takesTouches);
}

// The action is taken by value so that the coroutine owns it while it waits; a reference would
// dangle once DelayRoutine had returned.
Routine RunAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

template <class Number>
std::string Abbreviated(Number amount, std::string_view prefix) {
    std::string plain = fmt::format("{}", amount);
    // Decimals and a sign do not count, or 12.5 would show as 0.01K.
    const std::size_t digits =
        fmt::formatted_size("{:.0f}", std::floor(std::abs(static_cast<double>(amount))));
    if (digits <= kLongestPlain) return plain;
    const bool isMillions = digits > kLongestInThousands;
    // Rounding whole hundredths leaves at most two decimals: 1234 becomes 123 and then 1.23K, and
    // 1234567 becomes 123 and then 1.23M.
    const double hundredths = std::round(amount / (isMillions ? 1e4 : 1e1));
    return fmt::format("{} {}{}", prefix, hundredths / 100, isMillions ? 'M' : 'K');
}

}  // namespace

RoutineHandle BrindleExtensions::DelayRoutine(Component& component, float seconds,
                                              std::function<void()> action) {
    return component.StartRoutine(RunAfter(seconds, std::move(action)));
}

std::string BrindleExtensions::ToCurrency(int amount, std::string_view prefix) {
    return Abbreviated(amount, prefix);
}

std::string BrindleExtensions::ToCurrency(float amount, std::string_view prefix) {
    return Abbreviated(amount, prefix);
}

std::string BrindleExtensions::FormatTime(int totalSeconds) {
    // 3725 seconds hold 1 full hour and 62 full minutes, of which 2 are left over, and 5 seconds.
    return fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
}

void BrindleExtensions::Activate(CanvasGroup& group, bool interactable) {
    SwitchGroup(group, 1, interactable);
}

void BrindleExtensions::Deactivate(CanvasGroup& group, float alpha) {
    SwitchGroup(group, alpha, false);
}

void BrindleExtensions::SetWorldPositionToRectTransform(Object& element, Vec3 worldPosition,
                                                        const Camera& camera) {
    // Only the x and y of the screen point are kept; the element's z becomes zero, whatever its
    // distance from the camera.
    element.SetPosition(Vec3(Vec2(camera.WorldToScreen(worldPosition)), 0));
}

}  // namespace brindle
