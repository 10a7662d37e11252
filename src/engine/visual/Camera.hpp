#pragma once

#include "engine/core/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/visual/Picture.hpp"

namespace brindle {

/// A half line in the world; the direction is a unit vector.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The light on everything that one camera sees. With the defaults, level ground in the sun shows its own
/// colour.
struct Lighting {
    /// The way the sunlight travels, for a camera that faces +z. It turns with the camera's heading.
    Vec3 sunDirection{0.56F, -0.78F, 0.28F};
    /// What a colour is multiplied by in full sun, and where only the sky reaches it.
    Color sun = kWhite;
    Color sky{0.73F, 0.72F, 0.84F};

    void Describe(Fields& fields);
};

/// A picture that a camera draws and an interface image shows. It is drawn only in frames that show it.
class RenderTexture final : public Picture {
public:
    RenderTexture() : Picture(512) {}
};

/// Looks along its object's forward axis. Of the enabled cameras that have no target texture, only the one of
/// highest priority is drawn. Screen points are in screen units; for a camera with a target, in its pixels.
class Camera final : public Component {
public:
    /// The camera that the player is looking through, or null.
    static Camera* Main() { return Drawing(nullptr); }
    /// The enabled camera of highest priority that has that target, or null.
    static Camera* Drawing(const RenderTexture* texture);

    void Describe(Fields& fields) override;
    void OnEnable() override { _cameras.Join(_seat, *this); }
    void OnDisable() override { _seat.Leave(); }

    /// Half the height of an orthographic view.
    float Size() const { return size; }
    void SetSize(float halfHeight) { size = halfHeight; }
    /// Width over height.
    float Aspect() const;
    LayerMask Layers() const { return layers; }
    Color Background() const { return background; }
    const Lighting& GetLighting() const { return lighting; }
    const RenderTexture* Target() const { return target; }

    Mat4 ViewProjection() const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

private:
    Vec2 ViewSize() const;
    Vec2 HalfExtentAt(float depth) const;

    static inline Roster<Camera> _cameras;

    bool orthographic = true;
    float size = 16;
    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3F;
    float farPlane = 300;
    int priority = 0;
    LayerMask layers;
    Color background{0.55F, 0.78F, 0.35F};
    Lighting lighting;
    RenderTexture* target = nullptr;
    Roster<Camera>::Seat _seat;
};

/// Colours the edges of the picture of the camera on the same object.
class Vignette final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0, unseen, to 1.
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }
    Color GetColor() const { return color; }

private:
    float weight = 0;
    Color color{0.8F, 0.05F, 0.08F, 0.85F};
};

}  // namespace brindle
