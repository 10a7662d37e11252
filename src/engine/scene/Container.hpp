#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.hpp"

namespace brindle {

/// A plain class that a container makes and runs for as long as its scene is loaded.
class SceneService : public Owner {
public:
    /// After the scene's components are enabled and before they start.
    virtual void Initialize() {}
    virtual void Tick() {}
    virtual void Dispose() {}
};

/// The single instances that a scene's components receive through `Construct`. What a container lacks it
/// asks of the first scene's, which is the application's.
class Container {
public:
    explicit Container(const Container* parent) : _parent(parent) {}

    /// Binds an instance that outlives the container under `T`, which may be an interface of it.
    template <class T>
    void Bind(T& instance) {
        _bindings.push_back({&typeid(T), &instance});
    }

    /// Makes, owns and binds an instance. A `SceneService` is also initialised, ticked and disposed.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        const auto instance = std::make_shared<T>(std::forward<Args>(args)...);
        _owned.push_back(instance);
        if constexpr (std::is_base_of_v<SceneService, T>) _services.push_back(instance.get());
        Bind(*instance);
        return *instance;
    }

    /// Throws when nothing is bound under `T`.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Resolve(typeid(T)));
    }

    void CallServices(void (SceneService::*callback)()) const;
    /// Whether it, or a parent, binds something under that type.
    bool Binds(const std::type_info& type) const;

private:
    struct Binding {
        const std::type_info* type;
        void* instance;
    };

    void* Resolve(const std::type_info& type) const;

    const Container* _parent;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<SceneService*> _services;
};

/// Fills its scene's container, after the scene's fields are read and before any component is created.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace brindle
