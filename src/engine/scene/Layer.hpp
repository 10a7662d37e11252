#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/NameList.hpp"

namespace brindle {

class Value;

/// What keeps objects apart for cameras, rays and triggers. The layers are listed in content/layers.json.
struct Layer {
    int index = 0;

    static constexpr NameList kNames{"layers"};

    /// Throws `ContentError` when no layer has that name.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;
};

/// A set of layers, written in content as a list of names. All of them by default.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Only(Layer layer) { return {1U << layer.index}; }
    bool Has(Layer layer) const { return (bits & Only(layer).bits) != 0; }
};

void Read(const Value& value, Layer& layer);
void Read(const Value& value, LayerMask& mask);

}  // namespace brindle
