#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/Component.hpp"

namespace brindle {

class Value;

using ObjectTest = bool (*)(const Object&);

/// The object that a reference means: "." is the reader's own object and ".." its parent; a name or path is
/// looked for at and below that object, then below its parent, and so on outwards, and the shallowest match
/// that passes `test` wins. No match or a tie is reported at `value`, and gives null.
Object* FindReferenced(const Value& value, std::string_view path, ObjectTest test,
                       const std::type_info& type);
Object* FindReferenced(const Value& value, ObjectTest test, const std::type_info& type);

void Read(const Value& value, Ref<Object>& object);

/// A component, or an interface of one, named by its object.
template <class T>
void Read(const Value& value, Ref<T>& component) {
    const ObjectTest hasComponent = [](const Object& object) { return object.Find<T>() != nullptr; };
    if (const Object* object = FindReferenced(value, hasComponent, typeid(T))) component = object->Find<T>();
}

}  // namespace brindle
