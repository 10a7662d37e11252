#pragma once

#include "engine/core/Math.hpp"

namespace brindle {

/// An upright rectangle.
struct Box2 {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Box2&) const = default;
};

/// The display as the game sees it: always 1080 units wide, as tall as the device's ratio makes it, with the
/// origin at the bottom left. It belongs to the host, which keeps it up to date.
class Screen {
public:
    static constexpr float kWidth = 1080;

    /// The display's size, and how far notches and bars reach in from the left, bottom, right and top.
    static void SetPixels(glm::ivec2 size, Vec4 insets = Vec4(0));

    static glm::ivec2 Pixels() { return _pixels; }
    static float PixelsPerUnit() { return static_cast<float>(_pixels.x) / kWidth; }
    static Vec2 Size() { return Vec2(_pixels) / PixelsPerUnit(); }
    static Box2 SafeArea();

private:
    static inline glm::ivec2 _pixels{540, 1170};
    static inline Vec4 _insets{0};
};

}  // namespace brindle
