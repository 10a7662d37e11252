#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Transform.hpp"

namespace brindle {

class Component;

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in a scene: a named transform that owns its components and its children. Destruction takes effect
/// at the end of the frame, so a plain pointer is safe within one; beyond that, hold a `Ref<Object>`.
class Object final : public Owner, public Transform {
public:
    /// An empty, active object; without a parent it joins the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Scene/Parent/Name".
    std::string Path() const override;

    /// Without a parent the object moves to the top of its scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// The object that stands for the scene; it bears the scene's name.
    Object& Root();
    /// A child by its name or path ("Card/Title"), or null.
    Object* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Active itself and in all its parents.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    /// An object that was given no layer is on its parent's.
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _isDestroyed; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component, which is created and enabled inside the call if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T` (an interface will do), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, for a component that must be there; throws when it is not.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// On this object or below it, depth first, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }

    /// Calls `visit` with every `T` on this object or below it. It must not add or move objects.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const Object* child : _children) child->ForEachInChildren<T>(visit);
    }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;

    explicit Object(std::string name);

    Component& Adopt(std::unique_ptr<Component> component);
    void Link(Object& parent);
    void Unlink();
    void InheritLayer();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::optional<Layer> _ownLayer;
    Layer _layer;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDestroyed = false;
    bool _isEnding = false;
};

}  // namespace brindle
