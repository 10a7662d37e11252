#pragma once

#include <string>
#include <type_traits>

#include "engine/content/ContentNode.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class Value;

/// An object as content describes it, to be made any number of times. As a field it is a path, or the object
/// written in place. An instance is created and enabled inside the call, and is not injected.
class Template {
public:
    /// Throws `ContentError` when there is no such document.
    static Template Load(std::string_view path);

    explicit operator bool() const { return _node != nullptr; }
    const std::string& Name() const { return _name; }
    const NodePtr& Node() const { return _node; }

    /// At the template's own pose under the parent; without one it joins the active scene and goes with it.
    Object& Instantiate(Object* parent = nullptr) const;
    /// At a position and rotation in the world.
    Object& Instantiate(Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) const;

    /// Reads the field; the top object must carry a component of type `required`, unless that is null.
    void ReadFrom(const Value& value, bool (*required)(const Component&), const std::type_info& type);

private:
    Object& Build(Object& parent) const;

    NodePtr _node;
    std::string _name;
};

/// A template whose top object carries a `T`.
template <class T>
class TemplateOf : public Template {
public:
    T& Instantiate(Object* parent = nullptr) const { return Template::Instantiate(parent).template Get<T>(); }
    T& Instantiate(Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) const {
        return Template::Instantiate(position, rotation, parent).template Get<T>();
    }
};

void Read(const Value& value, Template& field);

template <class T>
void Read(const Value& value, TemplateOf<T>& field) {
    const auto isRequired = [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    field.ReadFrom(value, isRequired, typeid(T));
}

}  // namespace brindle
