/*
 * Resolves inheritance by building new records over shared nodes that stay unchanged. Expand
 * copies the member list of the base, then applies the node's own members in written order, so a
 * later path can reach into a child that an earlier member made. Members are expanded in turn
 * against what they override, and documents named by "extends" come from Content::Find already
 * expanded.
 */
#include "engine/content/Expansion.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Content.hpp"
#include "engine/content/ContentError.hpp"

namespace brindle {
namespace {

using NodeKind = ContentNode::Kind;

constexpr std::string_view kExtendsKey = "extends";
constexpr std::string_view kCopiesKey = "copies";

// Wraps a member in a record of its own, so that Expand can lay it over a node like a written
// override.
NodePtr RecordOf(std::string key, const NodePtr& member) {
    const auto record = std::make_shared<ContentNode>();
    record->kind = NodeKind::Record;
    record->file = member->file;
    record->items.push_back({std::move(key), member});
    return record;
}

/// Replaces a member in its place or appends it; no node removes it.
void SetMember(ContentNode& record, const std::string& key, const NodePtr& node) {
    const auto found = std::find_if(record.items.begin(), record.items.end(),
                                    [&](const auto& item) { return item.key == key; });
    if (found == record.items.end()) {
        if (node) record.items.push_back({key, node});
    } else if (node) {
        found->node = node;
    } else {
        record.items.erase(found);
    }
}

NodePtr ExtendedDocument(Content& content, const ContentNode& name) {
    if (NodePtr document = content.Find(name.text)) return document;
    throw ContentError(
        fmt::format("{}: extends: expected the path of a document, found {}", name.file, name.Summary()));
}

/// One document, or a list of them laid over each other.
NodePtr ExtendedBase(Content& content, const ContentNode& extends) {
    if (extends.kind != NodeKind::List) return ExtendedDocument(content, extends);
    NodePtr base;
    // Later documents win: for ["a", "b"], b is laid over a.
    for (const auto& name : extends.items)
        base = Expand(content, ExtendedDocument(content, *name.node), base);
    return base;
}

/// Makes one child for each copy: named by its key, or numbered from 1 in a list.
void StampCopies(Content& content, ContentNode& parent, const std::string& key, const NodePtr& original,
                 const ContentNode& copies) {
    int number = 0;
    for (const auto& copy : copies.items) {
        // A bare list is short for a change of place: [1, 2] is read as {"place": [1, 2]}.
        const NodePtr changes = copy.node->kind == NodeKind::List ? RecordOf("place", copy.node) : copy.node;
        // For the key "/tree", a list of two copies gives "/tree1" and "/tree2", while a copy
        // under the key "oak" becomes "/oak".
        const std::string name = copy.key.empty() ? fmt::format("{}{}", key, ++number) : "/" + copy.key;
        SetMember(parent, name, Expand(content, changes, original));
    }
}

void OverrideMember(Content& content, ContentNode& record, const std::string& key, const NodePtr& node) {
    // A second slash makes a key a path: "/door/handle" goes into the child "/door" with the rest,
    // "/handle". A key with no slash in front is a plain name.
    const std::size_t deeper = key.starts_with('/') ? key.find('/', 1) : std::string::npos;
    if (deeper != std::string::npos) {
        const std::string child = key.substr(0, deeper);
        if (!record.Find(child)) {
            throw ContentError(fmt::format("{}: {}: expected a child {} to go into", node->file, key, child));
        }
        // The rest of the path is laid over the child, which takes off one more level each time.
        // The child is replaced by a new node, so other documents that share the old one do not
        // change.
        SetMember(record, child, Expand(content, RecordOf(key.substr(deeper), node), record.Find(child)));
    } else if (node->kind == NodeKind::Null) {
        // Null removes an inherited member, and does nothing when there is none.
        SetMember(record, key, nullptr);
    } else {
        // A member that names a base of its own replaces the inherited one.
        const NodePtr merged = Expand(content, node, node->Find(kExtendsKey) ? nullptr : record.Find(key));
        const NodePtr copies = node->Find(kCopiesKey);
        // A member with copies is only their pattern: it leaves the record, even if inherited,
        // before the copies are set.
        SetMember(record, key, copies ? nullptr : merged);
        if (copies) StampCopies(content, record, key, merged, *copies);
    }
}

NodePtr ExpandList(Content& content, const NodePtr& list) {
    std::shared_ptr<ContentNode> changed;
    for (std::size_t index = 0; index < list->items.size(); ++index) {
        const NodePtr item = Expand(content, list->items[index].node);
        if (item == list->items[index].node) continue;
        // The list is copied at the first item that changes, so a list of plain values stays
        // shared.
        if (!changed) changed = std::make_shared<ContentNode>(*list);
        changed->items[index].node = item;
    }
    return changed ? changed : list;
}

}  // namespace

NodePtr Expand(Content& content, const NodePtr& node, const NodePtr& base) {
    // Lists and plain values ignore the base: they replace what they override and are not merged
    // with it.
    if (node->kind == NodeKind::List) return ExpandList(content, node);
    if (node->kind != NodeKind::Record) return node;

    const NodePtr extends = node->Find(kExtendsKey);
    NodePtr under = base && base->kind == NodeKind::Record ? base : nullptr;
    if (extends) {
        const NodePtr extended = ExtendedBase(content, *extends);
        // Three layers meet here: the base lowest, the extended document over it, and the node's
        // own members on top, in the loop below.
        under = under && extended ? Expand(content, extended, under) : extended;
    }

    // Only the list of members is copied; the members themselves are shared with the base.
    const auto record = under ? std::make_shared<ContentNode>(*under) : std::make_shared<ContentNode>();
    record->kind = NodeKind::Record;
    record->file = node->file;
    for (const auto& [key, member] : node->items) {
        // Both directives end here and do not reach the result, so expanding it again does not
        // apply them twice.
        if (key != kExtendsKey && key != kCopiesKey) OverrideMember(content, *record, key, member);
    }
    return record;
}

}  // namespace brindle
