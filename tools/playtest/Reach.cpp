#include "tools/playtest/Reach.hpp"

#include <fmt/core.h>

#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tools/playtest/Script.hpp"

namespace brindle {
namespace {

constexpr int kMostSlides = 40;
// Anything shorter would be a tap.
constexpr float kShortestSlide = 2 * Input::kSlopRadius;
constexpr float kLongestSlideShare = 0.4F;
constexpr float kSteadyDistance = 12;

/// The part of the screen in which a drag moves a target: its list, or else the world.
struct Window {
    Box2 box;
    int axis = 1;
    Ref<ScrollView> list;
};

std::optional<Window> WindowOn(const Target& target) {
    const Box2 screen{Vec2(0), Screen::Size()};
    if (ScrollView* list = target.object->FindInParents<ScrollView>()) {
        return Window{Overlap(list->GetRect().ScreenBox(), screen), list->IsHorizontal() ? 0 : 1, list};
    }
    const Canvas* canvas = target.object->FindInParents<Canvas>();
    if (target.isInWorld || (canvas && canvas->IsInWorld())) return Window{screen, 1, nullptr};
    return std::nullopt;
}

/// Where a finger can take hold of the window's content; if it can help it, not on a button.
std::optional<Vec2> FindGrip(const Window& window) {
    std::optional<Vec2> grip;
    for (const Vec2 point : Sight::PointsIn(window.box)) {
        const Interface::Hit hit = Interface::Raycast(point);
        const bool holds =
            hit.object ? window.list && window.list == hit.object->FindInParents<ScrollView>() : !window.list;
        if (holds && !hit.receiver) return point;
        if (holds && !grip) grip = point;
    }
    return grip;
}

}  // namespace

std::optional<Vec2> Reach::Now() const {
    for (const Target& target : Sight::TargetsNamed(_name)) {
        if (const std::optional<Vec2> point = Sight::TouchPoint(target)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Reach::ByDragging() const {
    if (const std::optional<Vec2> point = Now()) return point;
    for (const Target& target : Sight::TargetsNamed(_name)) {
        if (const std::optional<Vec2> point = DragTo(target.object)) return point;
    }
    return std::nullopt;
}

Vec2 Reach::OrFail() const {
    if (const std::optional<Vec2> point = ByDragging()) return *point;
    throw PlaytestFailure(Obstacle());
}

std::string Reach::Obstacle() const {
    const std::vector<Target> named = Sight::TargetsNamed(_name);
    if (named.empty()) {
        std::string others;
        for (const Target& target : Sight::Targets()) others += "\n  " + target.object->Path();
        return fmt::format("no visible target's path ends in \"{}\"; there are{}", _name,
                           others.empty() ? " none" : ":" + others);
    }
    const Target& target = named.front();
    const std::string path = target.object->Path();
    const Box2 shown = Overlap(target.rect, {Vec2(0), Screen::Size()});
    if (IsEmpty(shown)) return fmt::format("{} is off the screen", path);
    const Object* receiver = Sight::Receiver(shown.Center());
    if (target.object == receiver) return fmt::format("{} is in a group that takes no touches", path);
    return fmt::format("{} would get the touch, not {}", receiver ? receiver->Path() : "nothing", path);
}

bool Reach::IsSteady(Vec2 before, Vec2 now) {
    return glm::distance(before, now) < kSteadyDistance;
}

bool Reach::PanTown(Hand& hand, float share) {
    const Window screen{{Vec2(0), Screen::Size()}, 1, nullptr};
    const std::optional<Vec2> grip = FindGrip(screen);
    const std::vector<Target> before = Sight::WorldTargets();
    if (!grip || before.empty()) return false;
    hand.Slide(*grip, *grip - Vec2(0, share * Screen::Size().y));
    const std::optional<Target> after = Sight::AsTarget(*before.front().object);
    return after && std::abs(after->rect.Center().y - before.front().rect.Center().y) >= 1;
}

std::optional<Vec2> Reach::DragTo(const Ref<Object>& object) const {
    std::optional<Target> target = object ? Sight::AsTarget(*object) : std::nullopt;
    // How far the target moves for each unit that the finger does; the town's is not 1, so it is learnt.
    float gearing = 1;
    for (int slide = 0; target && slide < kMostSlides; ++slide) {
        const std::optional<Window> window = WindowOn(*target);
        const std::optional<Vec2> grip = window && !IsEmpty(window->box) ? FindGrip(*window) : std::nullopt;
        if (!grip) break;
        const int axis = window->axis;
        const float start = target->rect.Center()[axis];
        const float wanted = (window->box.Center()[axis] - start) / gearing;
        if (std::abs(wanted) < 1) break;
        const float longest = std::max(kShortestSlide, window->box.Size()[axis] * kLongestSlideShare);
        Vec2 stroke(0);
        stroke[axis] = std::copysign(std::clamp(std::abs(wanted), kShortestSlide, longest), wanted);
        _hand.Slide(*grip, *grip + stroke);

        target = object ? Sight::AsTarget(*object) : std::nullopt;
        if (!target) break;
        if (const std::optional<Vec2> point = Sight::TouchPoint(*target)) return point;
        const float moved = target->rect.Center()[axis] - start;
        if (std::abs(moved) < 1 || std::abs(wanted) < kShortestSlide) break;
        gearing = moved / stroke[axis];
    }
    return std::nullopt;
}

}  // namespace brindle
