/*
 * Chooses the camera that draws to a target and converts points between the world and its screen.
 * HalfExtentAt gives half of what is visible at a depth, and the projection matrix, WorldToScreen
 * and ScreenToWorld are all built on it, so they agree with one another. Depth runs along the
 * camera's own forward axis.
 */
#include "engine/visual/Camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

// Keeps WorldToScreen from dividing by zero when a point is level with a perspective camera.
constexpr float kLeastDepth = 1e-4F;

}  // namespace

void Lighting::Describe(Fields& fields) {
    fields.Optional("sunDirection", sunDirection);
    fields.Expect(sunDirection.y < 0, "sunDirection", "a direction that points downwards");
    fields.Optional("sun", sun);
    fields.Optional("sky", sky);
}

Camera* Camera::Drawing(const RenderTexture* texture) {
    Camera* best = nullptr;
    _cameras.ForEach([&](Camera& camera) {
        // With >=, the later of two cameras of equal priority wins.
        if (camera.target == texture && (!best || camera.priority >= best->priority)) best = &camera;
    });
    return best;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographic", orthographic);
    fields.Optional("size", size);
    fields.Expect(size > 0, "size", "above 0");
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearPlane", nearPlane);
    fields.Optional("farPlane", farPlane);
    fields.Optional("priority", priority);
    fields.Optional("layers", layers);
    fields.Optional("background", background);
    fields.Optional("lighting", lighting);
    fields.Optional("target", target);
}

Vec2 Camera::ViewSize() const {
    return target ? Vec2(target->Pixels()) : Screen::Size();
}

float Camera::Aspect() const {
    return ViewSize().x / ViewSize().y;
}

Vec2 Camera::HalfExtentAt(float depth) const {
    if (std::abs(depth) < kLeastDepth) depth = kLeastDepth;
    return Vec2(Aspect(), 1) * (orthographic ? size : depth * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::ViewProjection() const {
    // A frustum's sides are given where they cross the near plane, hence this depth.
    const Vec2 half = HalfExtentAt(nearPlane);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // Only position and rotation go in, so the object's scale does not reach the view.
    return projection * glm::inverse(Pose{Position(), Self().Rotation()}.Matrix());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // For a unit quaternion the conjugate is the inverse, which brings the point into the camera's
    // axes.
    const Vec3 seen = glm::conjugate(Self().Rotation()) * (point - Position());
    // In an orthographic view of size 16, a point 8 above the middle lands at (8 / 16 + 1) / 2 =
    // 0.75 of the height.
    return {(Vec2(seen) / HalfExtentAt(seen.z) + 1.0F) / 2.0F * ViewSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) / ViewSize() * 2.0F - 1.0F) * HalfExtentAt(point.z);
    return Position() + Self().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Direction(ScreenToWorld({point, farPlane}) - origin)};
}

void Vignette::Describe(Fields& fields) {
    fields.Optional("weight", weight);
    fields.Optional("color", color);
}

}  // namespace brindle
