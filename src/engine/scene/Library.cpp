/*
 * Finds documents and makes one asset for each content node, so that loading a path twice returns
 * the same object. Every load ends in `Build`, which looks on the shelf first. `Open` has to run
 * before anything else here, since the getters dereference the pointers that it stores.
 */
#include "engine/scene/Library.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Fields.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/TypeRegistry.hpp"

namespace brindle {
namespace {

constexpr std::string_view kTypeKey = "type";

struct Shelves {
    Content* content = nullptr;
    const TypeRegistry* types = nullptr;
    /// Content keeps its documents for good, so a node's address names an asset, with or without a path.
    std::map<const ContentNode*, std::unique_ptr<Asset>> assets;
};

LaunchLocal<Shelves> shelves;

}  // namespace

void Library::Open(Content& content, const TypeRegistry& types) {
    shelves->content = &content;
    shelves->types = &types;
}

Content& Library::GetContent() {
    return *shelves->content;
}

const TypeRegistry& Library::Types() {
    return *shelves->types;
}

bool Library::IsAsset(const ContentNode& document) {
    return document.Find(kTypeKey) != nullptr;
}

// Faults gather in a reading of its own and are thrown together at the end; the overload below
// adds them to the caller's reading instead.
Asset* Library::Load(std::string_view path) {
    Reading reading{GetContent()};
    Asset* asset = Load(reading, path);
    reading.ThrowFaults();
    return asset;
}

Asset* Library::Load(Reading& reading, std::string_view path) {
    const NodePtr document = GetContent().Find(path);
    if (!document || !IsAsset(*document)) return nullptr;
    return Build(Value(reading, *document, LeafName(path)), {}, path);
}

Asset* Library::LoadInPlace(const Value& value, std::string_view defaultType) {
    return Build(value, defaultType, {});
}

Asset* Library::Build(const Value& value, std::string_view defaultType, std::string_view path) {
    const auto [shelf, isNew] = shelves->assets.try_emplace(&value.Node());
    if (!isNew) return shelf->second.get();

    // Only faults added from here on hold back `OnLoaded`. If the reading came with 2 faults and
    // still has 2 after `Describe`, this asset was read without any and is told so.
    const std::size_t earlierFaults = value.GetReading().faults.size();
    Fields fields(value);
    std::string typeName(defaultType);
    fields.Optional(kTypeKey, typeName);
    const TypeRegistry::Type type = Types().Find(typeName);
    fields.Expect(type.newAsset != nullptr, kTypeKey, "the name of an asset type");
    if (!type.newAsset) return nullptr;

    // Shelved before it is read, so that assets may refer to each other.
    shelf->second.reset(type.newAsset());
    // A map does not move its entries, so this reference and `shelf` stay valid when `Describe`
    // loads further assets and the map grows.
    Asset& asset = *shelf->second;
    asset._path = path;
    asset.Describe(fields);
    fields.ReportUnknown();
    if (value.GetReading().faults.size() == earlierFaults) asset.OnLoaded();
    return &asset;
}

void Library::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw ContentError(fmt::format("{}: expected an asset of type {}", path, TypeName(type)));
}

}  // namespace brindle
