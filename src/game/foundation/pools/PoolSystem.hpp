#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Template.hpp"

namespace brindle {

/// Keeps deactivated instances of a template for reuse, and makes more when it runs out. `T` is a component
/// that is `IPoolable`. The scene owns the instances: one that is destroyed is simply never handed out again.
template <class T>
class PoolSystem final : public Owner {
public:
    using Action = std::function<void(T&)>;

    PoolSystem(TemplateOf<T> prefab, int count, Object& parent)
        : PoolSystem(std::move(prefab), {}, {}, count, parent) {}

    PoolSystem(TemplateOf<T> prefab, Action pullAction, Action pushAction, int count, Object& parent)
        : _prefab(std::move(prefab)),
          _pullAction(std::move(pullAction)),
          _pushAction(std::move(pushAction)),
          _parent(&parent) {
        for (int made = 0; made < count; ++made) Grow();
    }

    /// The most recently returned instance. It is placed before it is activated, so it wakes where it
    /// belongs.
    T& Pull(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {}) {
        T& instance = Take();
        Object& object = instance.Self();
        // It came back because its borrower's object was switched off, and could not wake there.
        if (!object.Parent()->IsActive()) object.SetParent(&*_parent);
        if (position) object.SetPosition(*position);
        if (rotation) object.SetRotation(*rotation);
        object.SetActive(true);
        if (_pullAction) _pullAction(instance);
        return instance;
    }

    Object& PullGameObject(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {}) {
        return Pull(position, rotation).Self();
    }

    void Push(T& instance) {
        const bool isPooled =
            std::find(_pooledObjects.begin(), _pooledObjects.end(), &instance) != _pooledObjects.end();
        if (!isPooled && !instance.Self().IsDestroyed()) {
            _pooledObjects.emplace_back(&instance);
            if (_pushAction) _pushAction(instance);
        }
        instance.SetActive(false);
    }

    int PooledCount() const {
        return static_cast<int>(std::count_if(_pooledObjects.begin(), _pooledObjects.end(), IsWaiting));
    }

private:
    static bool IsWaiting(const Ref<T>& instance) {
        return instance && !instance->Self().IsDestroyed() && !instance->Self().IsActiveSelf();
    }

    void Grow() {
        T& instance = _prefab.Instantiate(&*_parent);
        instance.SetActive(false);
        instance.Initialize([pool = Ref<PoolSystem>(this)](T& returned) {
            if (pool) pool->Push(returned);
        });
        _pooledObjects.emplace_back(&instance);
    }

    T& Take() {
        while (!_pooledObjects.empty() && !IsWaiting(_pooledObjects.back())) _pooledObjects.pop_back();
        if (_pooledObjects.empty()) Grow();
        T& instance = *_pooledObjects.back();
        _pooledObjects.pop_back();
        return instance;
    }

    TemplateOf<T> _prefab;
    Action _pullAction;
    Action _pushAction;
    Ref<Object> _parent;
    std::vector<Ref<T>> _pooledObjects;
};

}  // namespace brindle
