#include "engine/scene/Template.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/scene/ContentCheck.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/ObjectBuilder.hpp"
#include "engine/scene/Scenes.hpp"

namespace brindle {

Template Template::Load(std::string_view path) {
    Template loaded;
    loaded._node = Library::GetContent().Find(path);
    loaded._name = LeafName(path);
    if (!loaded) throw ContentError(fmt::format("{}: expected a template", path));
    return loaded;
}

Object& Template::Instantiate(Object* parent) const {
    Object& object = Build(parent ? *parent : Scenes::Active().Root());
    Lifecycle::Arrive(object);
    return object;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    Object& object = Build(parent ? *parent : Scenes::Active().Root());
    object.SetPosition(position);
    object.SetRotation(rotation);
    Lifecycle::Arrive(object);
    return object;
}

Object& Template::Build(Object& parent) const {
    if (!_node) throw ContentError("instantiated a template that content does not set");
    return ObjectBuilder(*_node, _name).Into(parent);
}

void Template::ReadFrom(const Value& value, bool (*required)(const Component&), const std::type_info& type) {
    const NodePtr node = value.IsRecord() ? std::make_shared<ContentNode>(value.Node())
                                          : Library::GetContent().Find(value.Text());
    if (!value.Expect(node && !Library::IsAsset(*node), "a template or its path")) return;
    _node = node;
    _name = value.IsRecord() ? "Instance" : LeafName(value.Text());
    ContentCheck::Inspect(value, *this, required, type);
}

void Read(const Value& value, Template& field) {
    field.ReadFrom(value, nullptr, typeid(Object));
}

}  // namespace brindle
