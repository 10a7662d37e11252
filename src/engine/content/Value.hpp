#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.hpp"

namespace brindle {

class Content;
class Object;

/// One go at loading something. Faults are gathered rather than thrown, so that all are reported at once.
struct Reading {
    Content& content;
    std::vector<std::string> faults{};

    /// Throws a `ContentError` with every fault, if there is any.
    void ThrowFaults() const;
};

/// A node that is being read, with the way that led to it. It lives on the stack, below its parent.
///
/// A type becomes a designer field by having `void Read(const Value&, Type&)`, or a `Describe` member.
class Value {
public:
    /// The top of a document, or a component of `self`, the object from which references are looked for.
    Value(Reading& reading, const ContentNode& node, std::string_view label, Object* self = nullptr)
        : _reading(reading), _node(node), _label(label), _self(self) {}

    const ContentNode& Node() const { return _node; }
    Reading& GetReading() const { return _reading; }
    Object* Self() const { return _self; }

    bool IsText() const { return _node.kind == ContentNode::Kind::Text; }
    bool IsNumber() const { return _node.kind == ContentNode::Kind::Number; }
    bool IsList() const { return _node.kind == ContentNode::Kind::List; }
    bool IsRecord() const { return _node.kind == ContentNode::Kind::Record; }

    /// The text, or nothing for any other kind of value.
    const std::string& Text() const { return _node.text; }
    std::size_t Count() const { return _node.items.size(); }
    /// An element of a list or a member of a record.
    Value operator[](std::size_t index) const;

    /// Reports "expected ..., found ..." unless `holds`, which it returns.
    bool Expect(bool holds, std::string_view expected) const;
    void Report(std::string_view fault) const;

private:
    std::string Path() const;

    Reading& _reading;
    const ContentNode& _node;
    std::string_view _label;
    Object* _self;
    const Value* _parent = nullptr;
    std::size_t _index = 0;
};

}  // namespace brindle
