#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Screen.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {

struct SeenText {
    std::string path;
    /// Without its tags.
    std::string text;
    Box2 rect;
};

/// Something that answers to a finger: a control of the interface, or a selectable object of the world.
struct Target {
    Ref<Object> object;
    /// All of it, also where it is off the screen or scrolled away.
    Box2 rect;
    bool isInWorld = false;
};

/// What a player can read and touch at this moment. It only looks, and changes nothing in the game.
class Sight {
public:
    static std::vector<SeenText> Texts();
    static bool Shows(std::string_view text);

    /// The targets that a finger would reach now.
    static std::vector<Target> Targets();
    /// Every target of the world, also those off the screen or behind something.
    static std::vector<Target> WorldTargets();
    /// The shown targets whose path ends in `name`, reachable or not. Failing those, the name may be that of
    /// a target's part, such as its label, or of something that holds targets.
    static std::vector<Target> TargetsNamed(std::string_view name);
    /// The object as a target, unless it is hidden or answers to nothing.
    static std::optional<Target> AsTarget(Object& object);

    /// A point at which the target would get the touch, if there is one.
    static std::optional<Vec2> TouchPoint(const Target& target);
    /// The object that would get a touch at that point, or null.
    static Object* Receiver(Vec2 point);
    /// Places to try a finger in a box, its middle first.
    static std::vector<Vec2> PointsIn(const Box2& box);

private:
    /// For each target, whether it has a touch point.
    static std::vector<bool> AreReached(const std::vector<Target>& targets);
    static bool IsReachedAt(const Target& target, Vec2 point, const Interface::Hit& element);
    static Object* ReceiverOf(Vec2 point, const Interface::Hit& element);
};

}  // namespace brindle
