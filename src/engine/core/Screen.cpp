/*
 * Stores the display's size and turns insets into units: at 540 pixels wide, 40 pixels become 80
 * units.
 */
#include "engine/core/Screen.hpp"

namespace brindle {

void Screen::SetPixels(glm::ivec2 size, Vec4 insets) {
    // At least 1 by 1, or PixelsPerUnit could be 0 and Size would divide by it.
    _pixels = glm::max(size, 1);
    _insets = insets;
}

Box2 Screen::SafeArea() {
    const Vec4 insets = _insets / PixelsPerUnit();
    return {Vec2(insets.x, insets.y), Size() - Vec2(insets.z, insets.w)};
}

}  // namespace brindle
