#pragma once

#include "engine/navigation/Pathfinder.hpp"

namespace brindle {

/// The way-finding of the loaded scenes. It owns the grid, and builds it anew from the enabled areas and
/// obstacles when it is first needed after one of them came or went. With no area at all, walks are straight.
class Navigation {
public:
    /// A walker that can reach a point comes at least this near to it.
    static constexpr float kArrivalDistance = 0.1F;

    /// Whether a walker of these areas, sent from one point to the other, gets there, and on the right floor.
    static bool CanReach(Vec3 from, Vec3 to, AreaMask areas = {});
    static NavPath FindPath(Vec3 from, Vec3 to, AreaMask areas = {});

    static const NavGrid& Grid();
    /// For whoever moves or scales an area or an obstacle.
    static void Invalidate();
    /// Changes whenever paths found earlier may no longer hold.
    static int Revision();

    /// For the application: walks every agent on by a frame.
    static void Advance();
};

}  // namespace brindle
