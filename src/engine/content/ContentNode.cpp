/*
 * Builds a tree of nodes from JSON text. For each value the parser reports, the assembler hangs a
 * new node on the innermost open list or record, or makes it the root; a key waits in the
 * assembler until its value comes. Malformed text ends in an exception that names the file, not in
 * a partial tree.
 */
#include "engine/content/ContentNode.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.hpp"

namespace brindle {
namespace {

/// Nodes are freed recursively, so a damaged file must not nest without end.
constexpr std::size_t kDeepestNesting = 100;

/// Builds nodes straight from the parser's events, which keeps the order of members and shows doubled keys.
class NodeAssembler final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NodeAssembler(std::string_view file) : _file(file) {}

    NodePtr Root() const { return _root; }

    bool null() override { return AddNumber(Kind::Null, 0); }
    bool boolean(bool value) override { return AddNumber(Kind::Flag, value ? 1 : 0); }
    // Integers become doubles, which are exact up to 2^53; larger ones may be rounded.
    bool number_integer(std::int64_t value) override { return number_float(static_cast<double>(value), {}); }
    bool number_unsigned(std::uint64_t value) override {
        return number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override { return AddNumber(Kind::Number, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Record); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool string(std::string& value) override {
        Add(Kind::Text).text = value;
        return true;
    }

    bool key(std::string& key) override {
        // Only a record receives keys, so the innermost open node is the one being filled. The
        // value of an earlier key is attached before the next key comes, so a repeat is found at
        // once.
        if (_open.back()->Find(key))
            throw ContentError(fmt::format("{}: \"{}\" is written twice", _file, key));
        _key = key;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages start with an id in brackets, and the text after the bracket and
        // its space is what is kept.
        throw ContentError(fmt::format("{}: {}", _file, message.substr(message.find(']') + 2)));
    }

private:
    using Kind = ContentNode::Kind;

    ContentNode& Add(Kind kind) {
        const auto node = std::make_shared<ContentNode>();
        node->kind = kind;
        node->file = _file;
        if (_open.empty()) {
            _root = node;
        } else {
            // The key is used up here, so list items get none: in {"a": [1]} the list takes "a"
            // and the 1 has an empty key.
            _open.back()->items.push_back({std::exchange(_key, {}), node});
        }
        return *node;
    }

    bool AddNumber(Kind kind, double value) {
        Add(kind).number = value;
        return true;
    }

    bool Open(Kind kind) {
        // With 100 nodes open, the next list or record is refused before a node is made for it.
        if (_open.size() == kDeepestNesting) throw ContentError(fmt::format("{}: nested too deeply", _file));
        // A plain pointer is enough: the root or the parent's items own the node, and its address
        // stays the same when those items move.
        _open.push_back(&Add(kind));
        return true;
    }

    bool Close() {
        // The node is complete, so room kept for further items can be given back.
        _open.back()->items.shrink_to_fit();
        _open.pop_back();
        return true;
    }

    std::string_view _file;
    std::string _key;
    NodePtr _root;
    std::vector<ContentNode*> _open;
};

}  // namespace

NodePtr ContentNode::Find(std::string_view key) const {
    // Nodes without items, such as numbers, simply give null, so callers may ask for a key without
    // checking the kind first.
    for (const Item& item : items) {
        if (item.key == key) return item.node;
    }
    return nullptr;
}

std::string ContentNode::Summary() const {
    switch (kind) {
        case Kind::Flag:
            return number != 0 ? "true" : "false";
        case Kind::Number:
            return fmt::format("{}", number);
        case Kind::Text:
            return fmt::format("\"{}\"", text);
        case Kind::List:
            return fmt::format("a list of {}", items.size());
        case Kind::Record:
            return "a record";
        case Kind::Null:
            break;
    }
    return "null";
}

NodePtr ParseContent(std::string_view text, std::string_view file) {
    NodeAssembler assembler(file);
    // Strict refuses anything after the first value. The result is not needed, since parse_error
    // throws.
    nlohmann::json::sax_parse(text, &assembler, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return assembler.Root();
}

}  // namespace brindle
