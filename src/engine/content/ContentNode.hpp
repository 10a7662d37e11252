#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindle {

struct ContentNode;
using NodePtr = std::shared_ptr<const ContentNode>;

/// One value of a content file. Nodes never change once built, so a template shares them with all that
/// extends it, and each still knows the file in which it was written.
struct ContentNode {
    enum class Kind { Null, Flag, Number, Text, List, Record };

    struct Item {
        std::string key;  ///< Empty in a list.
        NodePtr node;
    };

    Kind kind = Kind::Null;
    double number = 0;  ///< For a flag, 0 or 1.
    std::string text;
    std::vector<Item> items;  ///< In the order written.
    std::string_view file;

    /// The member of a record under that key, or null.
    NodePtr Find(std::string_view key) const;

    /// The value in a few words, for an error.
    std::string Summary() const;
};

/// Parses JSON with comments; throws `ContentError`. The nodes refer to `file`, which must outlive them.
NodePtr ParseContent(std::string_view text, std::string_view file);

}  // namespace brindle
