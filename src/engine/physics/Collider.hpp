#pragma once

#include "engine/physics/Shape.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// What rays, overlap queries and triggers find, while it is enabled, on its object's layer. It follows its
/// object and stops nothing: walkers are kept out by a `NavObstacle`.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// In the object's own space.
    Vec3 Center() const { return center; }
    Vec3 WorldCenter() const { return Self().WorldPose().Apply(center); }
    virtual Shape WorldShape() const = 0;

private:
    friend class ColliderIndex;

    Vec3 center{0};

    std::size_t _slot = 0;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    /// In the object's own space.
    Vec3 Size() const { return size; }
    Shape WorldShape() const override;

private:
    Vec3 size{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Shape WorldShape() const override;

private:
    float radius = 0.5F;
};

}  // namespace brindle
