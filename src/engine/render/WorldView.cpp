#include "engine/render/WorldView.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Screen.hpp"

namespace brindle {
namespace {

/// The heights between which the screen's shadows fall, and how far past the nearest of them they reach.
constexpr float kShadowedHeights[] = {-1, 7};
constexpr float kShadowReach = 90;
/// How far towards the sun a caster may stand from what is seen.
constexpr float kCasterReach = 30;
constexpr float kBlurTexels = 1.25F;

/// How far the farthest corner of a moved box lies on the inner side of a plane.
float ReachPast(const Vec4& plane, const Mat4& world, Vec3 centre, Vec3 halfSize) {
    const Vec4 own = plane * world;
    return glm::dot(Vec3(own), centre) + own.w + glm::dot(glm::abs(Vec3(own)), halfSize);
}

WorldView Unshadowed(const Mat4& viewProjection, Quat rotation, const Lighting& lighting) {
    // The right axis gives the heading even of a camera that looks straight down.
    const Quat heading = LookRotation(glm::cross(rotation * kRight, kUp));
    return {viewProjection, rotation * kForward, lighting, heading * Direction(lighting.sunDirection)};
}

Quat ToSunSpace(const WorldView& view) {
    return glm::conjugate(LookRotation(view.sunDirection));
}

/// The map keeps its size and moves by whole texels, so that shadows stand still while the camera pans.
void FitShadows(WorldView& view, const Bounds& inSunSpace) {
    const Vec2 size = glm::floor(Vec2(inSunSpace.Size()) / 2.0F + 1.3F) * 2.0F;
    const Vec2 texel = size / static_cast<float>(kShadowPixels);
    const Vec2 low = glm::round((Vec2(inSunSpace.Center()) - size / 2.0F) / texel) * texel;
    view.sunProjection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                                         inSunSpace.min.z - kCasterReach, inSunSpace.max.z + 1) *
                         glm::mat4_cast(ToSunSpace(view));
    view.shadowTexel = std::max(texel.x, texel.y);
    view.shadowBlur = kBlurTexels * view.shadowTexel / size;
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    for (int side = 0; side < 6; ++side)
        _planes[side] =
            glm::row(viewProjection, 3) + glm::row(viewProjection, side / 2) * (side % 2 ? 1.0F : -1.0F);
}

bool Frustum::Touches(const Mat4& world, Vec3 centre, Vec3 halfSize) const {
    return std::all_of(_planes.begin(), _planes.end(),
                       [&](const Vec4& plane) { return ReachPast(plane, world, centre, halfSize) >= 0; });
}

bool Frustum::TouchesShadow(const Mat4& world, Vec3 centre, Vec3 halfSize, Vec3 sunDirection) const {
    const float top = ReachPast(Vec4(kUp, 0), world, centre, halfSize);
    const Vec3 fall = sunDirection * (top / -sunDirection.y);
    return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
        return ReachPast(plane, world, centre, halfSize) + std::max(0.0F, glm::dot(Vec3(plane), fall)) >= 0;
    });
}

WorldView WorldView::OverGround(const Camera& camera) {
    WorldView view = Unshadowed(camera.ViewProjection(), camera.Self().Rotation(), camera.GetLighting());
    const Quat toSun = ToSunSpace(view);
    const float farthest = kShadowReach + std::abs(camera.Position().y);
    Bounds seen;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenToRay(corner * Screen::Size());
        for (const float height : kShadowedHeights) {
            const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : farthest;
            seen.Include(toSun * ray.At(std::clamp(distance, 0.0F, farthest)));
        }
    }
    FitShadows(view, seen);
    return view;
}

WorldView WorldView::OfSubject(const Mat4& viewProjection, Quat rotation, const Lighting& lighting,
                               const Bounds& subject) {
    WorldView view = Unshadowed(viewProjection, rotation, lighting);
    Bounds inSunSpace;
    // A map that is much larger than the subject keeps its shadows as soft as those on the screen.
    inSunSpace.Include(ToSunSpace(view) * subject.Center(), 4 * subject.Radius());
    FitShadows(view, inSunSpace);
    return view;
}

}  // namespace brindle
