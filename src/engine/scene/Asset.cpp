/*
 * Turns a content value into an asset, from a record written in place or a path to a document.
 */
#include "engine/scene/Asset.hpp"

#include <fmt/core.h>

#include "engine/content/Value.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {

std::string Asset::Name() const {
    return std::string(LeafName(_path));
}

Asset* ReadAsset(const Value& value, const std::type_info& expected) {
    if (value.IsRecord()) return Library::LoadInPlace(value, TypeName(expected));
    const NodePtr document = Library::GetContent().Find(value.Text());
    // Load is reached only when the path leads to an asset document; anything else is reported and
    // gives null.
    if (document && Library::IsAsset(*document)) return Library::Load(value.GetReading(), value.Text());
    ReportWrongAsset(value, expected);
    return nullptr;
}

void ReportWrongAsset(const Value& value, const std::type_info& expected) {
    value.Expect(false, fmt::format("an asset of type {}", TypeName(expected)));
}

}  // namespace brindle
