/*
 * Builds a tree of objects from a content node in two passes: the first makes the objects and
 * components, the second reads the components' fields when the whole tree stands. Both passes
 * report into one reading, and the constructor throws its faults together at the end. The
 * lifecycle is not involved, so components get no callbacks while they are built. The list of
 * components made in the first pass also serves `Inject` and `Unbound`.
 */
#include "engine/scene/ObjectBuilder.hpp"

#include <cctype>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Fields.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {
namespace {

/// Far more than any scene or template of the game makes, and few enough to build in a moment: copies of
/// copies multiply, and six levels of twenty would make 64 million.
constexpr std::size_t kMostObjects = 100'000;

[[noreturn]] void RefuseObjects(const Object& parent, const ContentNode& child) {
    throw ContentError(fmt::format("{}: {}: expected at most {} objects in one scene or template", child.file,
                                   parent.Path(), kMostObjects));
}

/// [x, y, z], then optionally a turn about the upright axis, then optionally a scale.
void ReadPlace(const Value& value, Pose& pose) {
    constexpr std::size_t kYawIndex = 3;
    constexpr std::size_t kScaleIndex = 4;
    // Three to five entries fit. [1, 0, 2, 90] sets the position and a yaw of 90 and leaves the
    // scale alone; two or six entries are reported and change nothing.
    const bool fits = value.IsList() && value.Count() >= kYawIndex && value.Count() <= kScaleIndex + 1;
    if (!value.Expect(fits, "[x, y, z, yaw, scale], the last two optional")) return;
    for (int axis = 0; axis < Vec3::length(); ++axis) Read(value[axis], pose.position[axis]);
    if (value.Count() > kYawIndex) {
        float yaw = 0;
        Read(value[kYawIndex], yaw);
        pose.rotation = FromEuler({0, yaw, 0});
    }
    if (value.Count() > kScaleIndex) Read(value[kScaleIndex], pose.scale);
}

}  // namespace

ObjectBuilder::ObjectBuilder(const ContentNode& node, std::string_view name)
    : _reading{Library::GetContent()}, _top(new Object(std::string(name))) {
    Build(*_top, node);
    for (const Built& built : _components) ReadFields(built);
    // If this throws, the tree is freed with `_top`, because every child was linked to its parent
    // as soon as it was made.
    _reading.ThrowFaults();
}

void ObjectBuilder::Inject(const Container& container) const {
    for (const Built& built : _components) {
        if (!built.type.inject) continue;
        Guarded(built.component->GetLife(), [&] { built.type.inject(*built.component, container); });
    }
}

// The lines contain the components' paths, so the tree must still be alive, even when it has been
// released to someone else.
std::vector<std::string> ObjectBuilder::Unbound(const Container& container) const {
    std::vector<std::string> lines;
    for (const Built& built : _components) {
        if (!built.type.unbound) continue;
        for (const std::string& name : built.type.unbound(container)) {
            lines.push_back(fmt::format("{}: {}: {}: expected an installer that binds {}", built.node->file,
                                        built.component->Self().Path(), built.typeName, name));
        }
    }
    return lines;
}

Object& ObjectBuilder::Into(Object& parent) {
    // From here on the parent owns the tree. The components stay where they are, so the builder's
    // list of them remains usable.
    _top->Link(parent);
    return *_top.release();
}

void ObjectBuilder::Build(Object& object, const ContentNode& node) {
    const Value whole(_reading, node, {}, &object);
    if (!whole.Expect(whole.IsRecord(), "an object")) return;
    for (const auto& [key, member] : node.items) {
        const Value value(_reading, *member, key, &object);
        if (key.starts_with('/')) {
            // The count runs through the whole recursion. Going over it throws at once rather than
            // adding a fault, which stops the building.
            if (++_objects > kMostObjects) RefuseObjects(object, *member);
            Object& child = *new Object(key.substr(1));
            // Linked before its content is read, so that faults below it can name the full path.
            child.Link(object);
            Build(child, *member);
        } else if (std::isupper(static_cast<unsigned char>(key[0])) ||
                   Library::Types().Find(key).newComponent) {
            // A capitalised key comes here even if no type has that name, so that it is reported
            // as an unknown component and not as a wrong property.
            AddComponent(object, value, key);
        } else {
            ReadProperty(object, value, key);
        }
    }
}

void ObjectBuilder::AddComponent(Object& object, const Value& value, std::string_view typeName) {
    const TypeRegistry::Type type = Library::Types().Find(typeName);
    if (!type.newComponent) {
        value.Report("unknown component");
    } else if (value.Expect(value.IsRecord(), "a record of fields")) {
        Component& component = *object._components.emplace_back(type.newComponent());
        // Set directly instead of through `Adopt`, which would wake the component before its
        // fields are read.
        component._object = &object;
        // The node's address and a view of its key are kept, so the content has to outlive the
        // builder.
        _components.push_back({&component, &value.Node(), typeName, type});
    }
}

void ObjectBuilder::ReadProperty(Object& object, const Value& value, std::string_view key) {
    // Starting from the current pose lets each key change only its own part. Where `place` and
    // `position` both occur, the later one wins.
    Pose pose = object.LocalPose();
    if (key == "position") {
        Read(value, pose.position);
    } else if (key == "rotation") {
        Read(value, pose.rotation);
    } else if (key == "scale") {
        Read(value, pose.scale);
    } else if (key == "place") {
        ReadPlace(value, pose);
    } else if (key == "active") {
        Read(value, object._isActiveSelf);
    } else if (key == "layer") {
        Read(value, object._ownLayer);
        // Children that came earlier in the record already exist and are updated here; later ones
        // take the layer when they are linked.
        object.InheritLayer();
    } else {
        value.Report("expected position, rotation, scale, place, active, layer, a Component or a /Child");
    }
    object.SetLocalPose(pose);
}

void ObjectBuilder::ReadFields(const Built& built) {
    const Value value(_reading, *built.node, built.typeName, &built.component->Self());
    Fields fields(value);
    fields.Optional("enabled", built.component->_isEnabled);
    built.component->Describe(fields);
    // Comes last, since only after `Describe` is it settled which keys the component knows.
    fields.ReportUnknown();
}

}  // namespace brindle
