#include "engine/scene/Transform.hpp"

#include "engine/scene/Object.hpp"

namespace brindle {
namespace {

Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (scale[axis] != 0) vector[axis] /= scale[axis];
    }
    return vector;
}

}  // namespace

Vec3 Pose::Undo(Vec3 point) const {
    return Unscaled(glm::conjugate(rotation) * (point - position), scale);
}

Pose Pose::operator*(const Pose& child) const {
    return {Apply(child.position), rotation * child.rotation, scale * child.scale};
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

void Transform::SetLocalPose(const Pose& pose) {
    _local = pose;
    MarkMoved();
}

void Transform::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldPose().Undo(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::MarkMoved() {
    // Everything below a stale transform is stale already.
    if (_isStale) return;
    _isStale = true;
    ++_moveCount;
    for (Object* child : _children) child->MarkMoved();
}

void Transform::Refresh() const {
    _world = _parent ? _parent->WorldPose() * _local : _local;
    _isStale = false;
    ++_version;
}

}  // namespace brindle
