#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/scene/Container.hpp"

namespace brindle {

/// The components and assets that content may name, each under its name in the code.
class TypeRegistry {
public:
    struct Type {
        Component* (*newComponent)() = nullptr;
        Asset* (*newAsset)() = nullptr;
        /// Calls the component's `Construct`, if it has one.
        void (*inject)(Component&, const Container&) = nullptr;
        /// The names of what its `Construct` receives and the container does not bind.
        std::vector<std::string> (*unbound)(const Container&) = nullptr;
    };

    template <class T>
    void Add() {
        Type& type = _types[TypeName(typeid(T))];
        if constexpr (std::is_base_of_v<Asset, T>) {
            type.newAsset = []() -> Asset* { return new T; };
        } else {
            type.newComponent = []() -> Component* { return new T; };
        }
        if constexpr (requires { &T::Construct; }) {
            type.inject = &Inject<T>;
            type.unbound = [](const Container& container) { return Unbound(&T::Construct, container); };
        }
    }

    /// An empty `Type` for an unknown name.
    Type Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? Type() : found->second;
    }

private:
    template <class T>
    static void Inject(Component& component, const Container& container) {
        CallConstruct(static_cast<T&>(component), &T::Construct, container);
    }

    template <class T, class Base, class... Services>
    static void CallConstruct(T& component, void (Base::*construct)(Services&...),
                              const Container& container) {
        (component.*construct)(container.Get<Services>()...);
    }

    template <class Base, class... Services>
    static std::vector<std::string> Unbound(void (Base::*)(Services&...), const Container& container) {
        std::vector<std::string> names;
        (..., (container.Binds(typeid(Services)) ? void() : names.push_back(TypeName(typeid(Services)))));
        return names;
    }

    std::map<std::string, Type, std::less<>> _types;
};

}  // namespace brindle
