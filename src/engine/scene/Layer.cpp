#include "engine/scene/Layer.hpp"

#include "engine/scene/NameList.hpp"

namespace brindle {
namespace {

constexpr NameList kLayerNames{"layers"};

}  // namespace

Layer Layer::Named(std::string_view name) {
    return {kLayerNames.IndexOf(name)};
}

void Read(const Value& value, Layer& layer) {
    layer.index = kLayerNames.ReadIndex(value).value_or(layer.index);
}

void Read(const Value& value, LayerMask& mask) {
    mask.bits = kLayerNames.ReadBits(value);
}

}  // namespace brindle
