#pragma once

#include "tools/playtest/Hand.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {

/// Finds where to put a finger on the target whose path ends in a name. Of several, the first that can be
/// reached is taken.
class Reach {
public:
    Reach(Hand& hand, std::string_view name) : _hand(hand), _name(name) {}

    /// As the screen stands.
    std::optional<Vec2> Now() const;
    /// Scrolls the target's list or pans the town if need be.
    std::optional<Vec2> ByDragging() const;
    /// Like `ByDragging`, but throws `PlaytestFailure`.
    Vec2 OrFail() const;

    /// Why there is no point.
    std::string Obstacle() const;

    /// Whether a target that was at one point a glance ago and is now at another would stay under a tap.
    static bool IsSteady(Vec2 before, Vec2 now);

    /// Slides a finger up the screen by `share` of its height (down when negative) where it takes hold of
    /// the town. False when the town did not move, as at the end of its bounds.
    static bool PanTown(Hand& hand, float share);

private:
    std::optional<Vec2> DragTo(const Ref<Object>& object) const;

    Hand& _hand;
    std::string _name;
};

}  // namespace brindle
