/*
 * Keeps the tree of a scene: who is whose parent, in which order, and on which layer. A change is
 * first made in the tree and then passed to the lifecycle, which works out activity and calls the
 * components. Parents own their children through plain pointers, so deleting an object deletes
 * everything below it.
 */
#include "engine/scene/Object.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/TypeName.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scenes.hpp"

namespace brindle {

Object& Object::Create(std::string name, Object* parent) {
    Object& home = parent ? *parent : Scenes::Active().Root();
    Object& object = *new Object(std::move(name));
    // Linked before `Arrive`, which derives the object's activity from its parent.
    object.Link(home);
    Lifecycle::Arrive(object);
    return object;
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    EndLife();
    // The children are not unlinked first, as that would change the list during the loop.
    for (const Object* child : _children) delete child;
}

std::string Object::Path() const {
    return _parent ? fmt::format("{}/{}", _parent->Path(), _name) : _name;
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& next = parent ? *parent : Root();
    if (&next == _parent || _isEnding) return;
    // The walk starts at the new parent itself. Without it an object could end up in a ring, where
    // `Path` and `Root` would never return.
    for (const Object* above = &next; above; above = above->_parent) {
        if (above == this) throw std::logic_error(fmt::format("{} cannot go below itself", Path()));
    }

    // A copy, taken while the old parent still counts towards it.
    const Pose world = WorldPose();
    Object& previous = *_parent;
    Unlink();
    Link(next);
    if (keep == Keep::WorldPose) {
        const Pose& frame = next.WorldPose();
        const Vec3 scale = Pose{.scale = frame.scale}.Undo(world.scale);
        SetLocalPose({frame.Undo(world.position), glm::conjugate(frame.rotation) * world.rotation, scale});
    }
    // Only the old parent is told here; the new one hears of it from `Arrive`.
    Lifecycle::Notify(previous, &Component::OnChildrenChanged);
    Lifecycle::Notify(*this, &Component::OnParentChanged);
    Lifecycle::Arrive(*this);
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : _children) {
        // For "Card/Title" this compares "Card" and then searches that child for "Title". The
        // first child with a matching name decides, even if a later one of the same name has the
        // rest of the path.
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const std::vector<Object*>& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Object*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts the siblings without this object. In A, B, C, moving A to 1 gives B, A, C,
    // and an index of 9 is clamped to 2, which gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::Notify(*_parent, &Component::OnChildrenChanged);
}

void Object::SetActive(bool active) {
    if (_isActiveSelf == active) return;
    _isActiveSelf = active;
    Lifecycle::Arrive(*this);
}

void Object::SetLayer(Layer layer) {
    _ownLayer = layer;
    InheritLayer();
}

void Object::Destroy() {
    if (!_parent) throw std::logic_error(fmt::format("the scene {} can only be unloaded", _name));
    // The flag is set at once while the deletion waits, and a second call queues nothing.
    if (!std::exchange(_isDestroyed, true)) Lifecycle::DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (Object* child : _children) child->Destroy();
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *_components.emplace_back(std::move(component));
    Lifecycle::Attach(adopted, *this);
    Lifecycle::Wake(adopted);
    return adopted;
}

void Object::Link(Object& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    MarkMoved();
    InheritLayer();
}

void Object::Unlink() {
    std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void Object::InheritLayer() {
    const Layer layer = _ownLayer.value_or(_parent ? _parent->_layer : Layer());
    // Children look only at this object's resulting layer, so if that is unchanged nothing below
    // needs a visit.
    if (layer == _layer) return;
    _layer = layer;
    for (Object* child : _children) child->InheritLayer();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace brindle
