/*
 * Reads a picture's size and holds both sides to the limits.
 */
#include "engine/visual/Picture.hpp"

#include "engine/content/Fields.hpp"

namespace brindle {
namespace {

constexpr float kLeastPicturePixels = 32;
constexpr float kMostPicturePixels = 1024;

}  // namespace

void Picture::Describe(Fields& fields) {
    fields.Optional("size", size);
    // The shorter side meets the lower limit, the longer the upper: 32 by 1024 passes, 31 by 64
    // does not.
    fields.Expect(
        std::min(size.x, size.y) >= kLeastPicturePixels && std::max(size.x, size.y) <= kMostPicturePixels,
        "size", "from 32 to 1024 pixels a side");
}

}  // namespace brindle
