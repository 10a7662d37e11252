/*
 * Serves documents by path from files held in memory, and stores both the parsed file and the
 * expanded document on first use. Expansion calls back into Find for what a document extends, so
 * Find keeps a stack of the paths in progress to catch circles and endless chains. List parses
 * files to learn which are collections, but expands nothing.
 */
#include "engine/content/Content.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Expansion.hpp"

namespace brindle {
namespace {

constexpr std::string_view kDocumentEnding = ".json";
constexpr std::string_view kBakedFolder = "art/";
constexpr std::string_view kEntriesKey = "entries";
constexpr std::string_view kSharedKey = "each";
/// Far more documents than the game's content lays over each other, and few enough that no stack runs out.
constexpr std::size_t kLongestChain = 64;
/// Of a chain that is too long, the error names this many documents at each end.
constexpr std::size_t kChainEnds = 3;

std::string ChainOf(const std::vector<std::string>& chain) {
    // Up to 6 documents are written in full, since the two ends would overlap.
    if (chain.size() <= 2 * kChainEnds) return fmt::format("{}", fmt::join(chain, " > "));
    return fmt::format("{} > ... > {}", fmt::join(chain.begin(), chain.begin() + kChainEnds, " > "),
                       fmt::join(chain.end() - kChainEnds, chain.end(), " > "));
}

}  // namespace

const std::string* Content::FindFile(std::string_view path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? nullptr : &found->second;
}

NodePtr Content::Find(std::string_view path) {
    // A stored null counts as found, so a path known to have no document is not searched for
    // again.
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    // When a extends b and b extends a, the second request for a comes while both are on the
    // stack.
    if (std::find(_expanding.begin(), _expanding.end(), path) != _expanding.end()) {
        throw ContentError(fmt::format("{}: extends itself", path));
    }
    if (_expanding.size() >= kLongestChain) {
        throw ContentError(fmt::format("{}.json: extends: expected a chain of at most {} documents: {} > {}",
                                       _expanding.front(), kLongestChain, ChainOf(_expanding), path));
    }
    _expanding.emplace_back(path);
    NodePtr document;
    try {
        document = Expanded(path);
    } catch (const ContentError&) {
        // The stack is unwound on failure too; a path left behind would make the next request for
        // it look like a circle.
        _expanding.pop_back();
        throw;
    }
    _expanding.pop_back();
    return _documents[std::string(path)] = document;
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::vector<std::string> documents;
    // The file of that name sorts before those in a folder of that name, and those lie together.
    const std::string inside = fmt::format("{}/", folder);
    if (IsDocument(fmt::format("{}{}", folder, kDocumentEnding))) ListFile(folder, documents);
    for (auto file = _files.lower_bound(inside); file != _files.end() && file->first.starts_with(inside);
         ++file) {
        if (IsDocument(file->first))
            ListFile(file->first.substr(0, file->first.size() - kDocumentEnding.size()), documents);
    }
    return documents;
}

std::vector<std::string> Content::ListFiles() const {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : _files) {
        if (IsDocument(path)) names.push_back(path.substr(0, path.size() - kDocumentEnding.size()));
    }
    return names;
}

bool Content::IsDocument(std::string_view file) const {
    return file.ends_with(kDocumentEnding) && !file.starts_with(kBakedFolder) && _files.contains(file);
}

std::vector<std::string> Content::ListFilesIn(std::string_view folder) const {
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(folder); file != _files.end() && file->first.starts_with(folder);
         ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

void Content::ListFile(std::string_view path, std::vector<std::string>& documents) {
    // List passes only files that exist, so Parsed does not give null here.
    const NodePtr entries = Parsed(path)->Find(kEntriesKey);
    if (!entries) {
        documents.emplace_back(path);
        return;
    }
    // A collection is listed as its entries, not as itself: "items" with the keys sword and bow
    // gives "items/sword" and "items/bow".
    for (const auto& entry : entries->items) documents.push_back(fmt::format("{}/{}", path, entry.key));
}

NodePtr Content::Parsed(std::string_view path) {
    if (const auto found = _parsed.find(path); found != _parsed.end()) return found->second;
    const auto file = _files.find(fmt::format("{}{}", path, kDocumentEnding));
    if (file == _files.end()) return nullptr;
    // The name handed over is the map's own key and not a local text, because the nodes keep a
    // view of it.
    const NodePtr root = ParseContent(file->second, file->first);
    return _parsed[std::string(path)] = root;
}

NodePtr Content::Expanded(std::string_view path) {
    // A collection is no document in its own right, so its bare path gives null.
    if (const NodePtr file = Parsed(path)) return file->Find(kEntriesKey) ? nullptr : Expand(*this, file);

    // With no file of that name, the path may be an entry: "items/sword" looks for the key "sword"
    // in items.json. A path without a slash comes out whole, finds no file again and ends as null.
    const NodePtr collection = Parsed(path.substr(0, path.rfind('/')));
    const NodePtr entries = collection ? collection->Find(kEntriesKey) : nullptr;
    const NodePtr entry = entries ? entries->Find(LeafName(path)) : nullptr;
    if (!entry) return nullptr;
    const NodePtr shared = collection->Find(kSharedKey);
    // The shared part lies at the bottom: what the entry extends goes over it, and the entry's own
    // members over both.
    return Expand(*this, entry, shared ? Expand(*this, shared) : nullptr);
}

}  // namespace brindle
