/*
 * Turns the fields and poses of walkable rectangles and obstacles into the surfaces and blocks
 * that a grid is built from. Both kinds sit in a live roster while enabled, and coming or going
 * drops the grid where it matters. Surface() and Block() read the pose at the moment of the call,
 * so a later move shows only in a grid built after it.
 */
#include "engine/navigation/NavArea.hpp"

#include "engine/navigation/Navigation.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

Footprint FootprintAt(const Pose& pose, Vec3 center, Vec2 size, float radius) {
    // A mirrored object has a negative scale, but a half size must not be. The radius takes the
    // larger scale: 0.5 scaled by 1 and 3 becomes 1.5.
    const Vec2 scale = glm::abs(OnMap(pose.scale));
    return {OnMap(pose.Apply(center)), OnMap(Direction(Flat(pose.rotation * kForward))), size * scale / 2.0F,
            radius * std::max(scale.x, scale.y)};
}

}  // namespace

void NavArea::Describe(Fields& fields) {
    fields.Required("areas", areas);
    fields.Required("size", size);
    fields.Expect(size.x > 0 && size.y > 0, "size", "a width and a depth above 0");
    fields.Optional("rise", rise);
    fields.Expect(std::abs(rise) <= size.y, "rise", "no more than the depth");
    fields.Optional("isOpenBelow", isOpenBelow);
}

void NavArea::OnEnable() {
    live.Join(_seat, *this);
    Navigation::Invalidate();
}

void NavArea::OnDisable() {
    _seat.Leave();
    Navigation::Invalidate();
}

NavSurface NavArea::Surface() const {
    const Pose& pose = Self().WorldPose();
    const Footprint footprint = FootprintAt(pose, Vec3(0), size, 0);
    const float halfRise = rise * pose.scale.y / 2;
    // Unscaled, a depth of 4 and a rise of 1 give 0.5 / 2 = 0.25. A depth scaled to 0 gets a level
    // surface instead of a division by zero.
    const float slope = footprint.halfSize.y > 0 ? halfRise / footprint.halfSize.y : 0;
    return {footprint, pose.position.y + halfRise, slope, areas, isOpenBelow};
}

void NavObstacle::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Optional("radius", radius);
    fields.Expect(fields.Has("size") || fields.Has("radius"), "size", "a size or a radius");
    fields.Optional("height", height);
}

void NavObstacle::OnEnable() {
    live.Join(_seat, *this);
    // An obstacle enabled before the first area of its scene skips this, as that area drops the
    // grid itself.
    if (IsAmongAreas()) Navigation::Invalidate();
}

void NavObstacle::OnDisable() {
    _seat.Leave();
    if (IsAmongAreas()) Navigation::Invalidate();
}

NavBlock NavObstacle::Block() const {
    const Pose& pose = Self().WorldPose();
    const float foot = pose.Apply(center).y;
    return {FootprintAt(pose, center, size, radius), foot, foot + height * pose.scale.y};
}

bool NavObstacle::IsAmongAreas() const {
    const Object* scene = &Self().Root();
    bool isShared = false;
    NavArea::live.ForEach([&](NavArea& area) { isShared = isShared || &area.Self().Root() == scene; });
    return isShared;
}

}  // namespace brindle
