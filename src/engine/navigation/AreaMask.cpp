#include "engine/navigation/AreaMask.hpp"

#include "engine/scene/NameList.hpp"

namespace brindle {
namespace {

constexpr NameList kAreaNames{"areas"};

}  // namespace

AreaMask AreaMask::Named(std::string_view name) {
    return {1U << kAreaNames.IndexOf(name)};
}

void Read(const Value& value, AreaMask& mask) {
    mask.bits = kAreaNames.ReadBits(value);
}

}  // namespace brindle
