#pragma once

#include "engine/core/Math.hpp"

namespace brindle {

class HeadlessHost;

/// A player's finger. Each gesture feeds the real input, in screen units, and runs the frames that it lasts.
class Hand {
public:
    explicit Hand(HeadlessHost& device) : _device(device) {}

    void Tap(Vec2 point);
    void Hold(Vec2 point, double seconds);
    /// Lifts the finger while it is moving, which flings a list.
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// A drag that comes to rest before the finger is lifted.
    void Slide(Vec2 from, Vec2 to);
    void PressKey(char key);

private:
    void Stroke(Vec2 from, Vec2 to, double seconds, double restSeconds);

    HeadlessHost& _device;
};

}  // namespace brindle
