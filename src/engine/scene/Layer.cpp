#include "engine/scene/Layer.hpp"

#include <limits>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Fields.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {
namespace {

constexpr std::size_t kMostLayers = std::numeric_limits<decltype(LayerMask::bits)>::digits;

std::optional<Layer> FindLayer(std::string_view name) {
    const NodePtr layers = Library::GetContent().Find("layers");
    for (std::size_t index = 0; layers && index < std::min(layers->items.size(), kMostLayers); ++index) {
        if (layers->items[index].node->text == name) return Layer{static_cast<int>(index)};
    }
    return {};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    if (const std::optional<Layer> layer = FindLayer(name)) return *layer;
    throw ContentError(fmt::format("layers.json: expected a layer \"{}\"", name));
}

void Read(const Value& value, Layer& layer) {
    const std::optional<Layer> found = FindLayer(value.Text());
    value.Expect(found.has_value(), "a name from layers.json");
    layer = found.value_or(layer);
}

void Read(const Value& value, LayerMask& mask) {
    std::vector<Layer> layers;
    Read(value, layers);
    mask.bits = 0;
    for (const Layer layer : layers) mask.bits |= LayerMask::Only(layer).bits;
}

}  // namespace brindle
