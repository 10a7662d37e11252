/*
 * Walks content nodes and gathers faults, each with the file and the path to the node at fault.
 * The path is put together only when a fault is reported, by following the parents upward.
 */
#include "engine/content/Value.hpp"

#include <fmt/format.h>

#include "engine/content/ContentError.hpp"
#include "engine/scene/Object.hpp"

namespace brindle {

void Reading::ThrowFaults() const {
    if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

// The child keeps a pointer to this value, so it must not outlive it. An index out of range
// throws.
Value Value::operator[](std::size_t index) const {
    const ContentNode::Item& item = _node.items.at(index);
    Value child(_reading, *item.node, item.key, _self);
    child._parent = this;
    child._index = index;
    return child;
}

bool Value::Expect(bool holds, std::string_view expected) const {
    if (!holds) Report(fmt::format("expected {}, found {}", expected, _node.Summary()));
    return holds;
}

void Value::Report(std::string_view fault) const {
    _reading.faults.push_back(fmt::format("{}: {}: {}", _node.file, Path(), fault));
}

// Gives, for instance, "door.waves[2].count"; a component's label follows its object's path and a
// colon.
std::string Value::Path() const {
    if (!_parent) return _self ? fmt::format("{}:{}", _self->Path(), _label) : std::string(_label);
    if (_parent->IsList()) return fmt::format("{}[{}]", _parent->Path(), _index);
    return fmt::format("{}.{}", _parent->Path(), _label);
}

}  // namespace brindle
