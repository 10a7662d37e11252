/*
 * Turns names into layers and masks; an unlisted name leaves a layer as it was and adds nothing to
 * a mask.
 */
#include "engine/scene/Layer.hpp"

#include "engine/scene/NameList.hpp"

namespace brindle {
Layer Layer::Named(std::string_view name) {
    return {kNames.IndexOf(name)};
}

void Read(const Value& value, Layer& layer) {
    layer.index = Layer::kNames.ReadIndex(value).value_or(layer.index);
}

void Read(const Value& value, LayerMask& mask) {
    mask.bits = Layer::kNames.ReadBits(value);
}

}  // namespace brindle
