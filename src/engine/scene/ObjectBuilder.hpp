#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Value.hpp"
#include "engine/scene/TypeRegistry.hpp"

namespace brindle {

/// Makes the objects and components of a scene or template, then reads their fields. It calls no other
/// callback: the objects stay inactive until they arrive. Throws `ContentError` with every fault it met.
class ObjectBuilder {
public:
    ObjectBuilder(const ContentNode& node, std::string_view name);

    /// Calls `Construct` on every component that has one.
    void Inject(const Container& container) const;
    /// For each component whose `Construct` needs what the container does not bind, a line saying so.
    std::vector<std::string> Unbound(const Container& container) const;

    /// Hands the objects over to a parent, or to the caller.
    Object& Into(Object& parent);
    std::unique_ptr<Object> Release() { return std::move(_top); }

private:
    struct Built {
        Component* component;
        const ContentNode* node;
        std::string_view typeName;
        TypeRegistry::Type type;
    };

    void Build(Object& object, const ContentNode& node);
    void AddComponent(Object& object, const Value& value, std::string_view typeName);
    static void ReadProperty(Object& object, const Value& value, std::string_view key);
    void ReadFields(const Built& built);

    Reading _reading;
    std::unique_ptr<Object> _top;
    std::vector<Built> _components;
    std::size_t _objects = 1;
};

}  // namespace brindle
