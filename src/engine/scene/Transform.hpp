#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace brindle {

class Object;

/// A position, rotation and scale. Nested poses multiply their scales axis by axis, so nothing shears.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// The inverse of `Apply`; an axis scaled to nothing is taken as unscaled.
    Vec3 Undo(Vec3 point) const;
    Pose operator*(const Pose& child) const;
    Mat4 Matrix() const;
};

/// Where an object is: relative to its parent, and in the world. The world pose is worked out when asked for.
class Transform {
public:
    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }

    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (_isStale) Refresh();
        return _world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// Changes whenever the world pose may have, so a system can keep what it derived from it.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return _version;
    }

    /// Stays the same for as long as nothing at all moves.
    static std::uint64_t MoveCount() { return _moveCount; }

    Object* Parent() const { return _parent; }
    /// Destroyed children stay in the list until the end of the frame.
    const std::vector<Object*>& Children() const { return _children; }

private:
    friend class Object;

    void MarkMoved();
    void Refresh() const;

    static inline std::uint64_t _moveCount = 0;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    Pose _local;
    mutable Pose _world;
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
};

}  // namespace brindle
