#pragma once

#include "engine/core/Math.hpp"

// A component answers touches by implementing these. A touch goes to the nearest object, at or above the one
// that it hit, that has a live handler; a drag finds its own in the same way.
namespace brindle {

/// In screen units.
struct PointerData {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous call of a drag.
    Vec2 delta{0};
    /// The press ends without a click: the finger slid off, a drag took it over, or the system did.
    bool isCancelled = false;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerData& pointer) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Hears the end of every press that began on it, wherever and however that ends.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerData& pointer) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerData& pointer) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    /// A finger came down that may go on to drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& /*pointer*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace brindle
