#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace brindle {

struct Touch;

/// Turns what the pointer does into calls of the handlers under it, for as long as it lives.
class PointerRouter final : public Owner {
public:
    PointerRouter();

    /// Whether a live component of the object hears presses or clicks.
    static bool HearsPresses(const Object& object);
    static bool HearsDrags(const Object& object);
    /// The nearest object at or above this one that passes the test, or null.
    static Object* Nearest(Object* object, bool (*test)(const Object&));

private:
    void Route(const Touch& touch);
    void Press();
    void Move();
    void Release(bool isLifted);
    void EndPress(bool isClick);
    void Scroll(Vec2 notches);

    PointerData _pointer;
    Ref<Object> _pressed;
    Ref<Object> _dragged;
    bool _isDragging = false;
};

}  // namespace brindle
