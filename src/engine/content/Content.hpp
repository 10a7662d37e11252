#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.hpp"

namespace brindle {

/// File contents by path: "scenes/Boot.json", and what the art bake made under "art/".
using ContentFiles = std::map<std::string, std::string, std::less<>>;

/// The game's files, and the documents in them. A document is a JSON file or one entry of a collection, named
/// by its path without the ending; it is parsed and merged with what it extends on first use.
/// Nothing here changes during play, so the host may keep it from one launch to the next.
class Content {
public:
    explicit Content(ContentFiles files) : _files(std::move(files)) {}
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    /// A file's bytes, or null.
    const std::string* FindFile(std::string_view path) const;

    /// The document, or null when there is none. Throws `ContentError` when it is malformed.
    NodePtr Find(std::string_view path);

    /// The paths of all documents below a folder, or in a collection of that name: files by name, entries as
    /// written. Throws `ContentError` for a malformed file.
    std::vector<std::string> List(std::string_view folder);

    /// The JSON files, named like documents, but for the baked ones.
    std::vector<std::string> ListFiles() const;
    /// The paths of every file below a folder, baked ones too.
    std::vector<std::string> ListFilesIn(std::string_view folder) const;

private:
    /// A JSON file that is there, and not a baked one.
    bool IsDocument(std::string_view file) const;
    NodePtr Parsed(std::string_view path);
    NodePtr Expanded(std::string_view path);
    void ListFile(std::string_view path, std::vector<std::string>& documents);

    ContentFiles _files;
    std::map<std::string, NodePtr, std::less<>> _parsed;
    std::map<std::string, NodePtr, std::less<>> _documents;
    std::vector<std::string> _expanding;
};

/// The last part of a path.
inline std::string_view LeafName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace brindle
