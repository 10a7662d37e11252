#pragma once

#include "engine/navigation/NavGrid.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// A rectangle to walk on, at its object's height: ground, a floor or a ramp. See docs/navigation.md.
class NavArea final : public Component {
public:
    static inline Roster<NavArea> live;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    NavSurface Surface() const;

private:
    AreaMask areas;
    Vec2 size{1};
    /// How much higher the +z edge is than the -z edge, which is at the object's height.
    float rise = 0;
    bool isOpenBelow = false;

    Roster<NavArea>::Seat _seat;
};

/// A box or an upright cylinder that walkers go round, where it stood when the grid was last built. It counts
/// only for the areas of its own scene, so the hunt's props cost the town nothing.
class NavObstacle final : public Component {
public:
    static inline Roster<NavObstacle> live;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    NavBlock Block() const;
    bool IsAmongAreas() const;

private:
    /// The middle of its foot, in the object's own space.
    Vec3 center{0};
    Vec2 size{0};
    float radius = 0;
    float height = 1.5F;

    Roster<NavObstacle>::Seat _seat;
};

}  // namespace brindle
