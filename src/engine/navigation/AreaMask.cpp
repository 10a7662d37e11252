/*
 * Turns area names into bits by their index in the list: index 2 gives 4.
 */
#include "engine/navigation/AreaMask.hpp"

#include "engine/scene/NameList.hpp"

namespace brindle {

AreaMask AreaMask::Named(std::string_view name) {
    // The index must be below 32, the width of the mask.
    return {1U << kNames.IndexOf(name)};
}

void Read(const Value& value, AreaMask& mask) {
    mask.bits = AreaMask::kNames.ReadBits(value);
}

}  // namespace brindle
