#pragma once

#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace brindle {

/// Lets an element of a column be dragged to another place in it.
class DraggableButton final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;

private:
    int ClosestIndex() const;

    /// Draws the element above its siblings during a drag.
    Ref<Canvas> _canvas;
};

}  // namespace brindle
