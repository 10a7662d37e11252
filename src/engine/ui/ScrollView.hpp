#pragma once

#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Rect.hpp"

namespace brindle {

/// A window on a larger child, its content. A drag moves the content, which glides on after the finger has
/// left and springs back from beyond its ends; content that fits rests at the top or the left.
class ScrollView final : public Element, public IDragHandler {
public:
    Rect& GetContent() const { return *content; }
    bool IsHorizontal() const { return horizontal; }
    bool IsMoving() const { return _velocity != 0 || Overshoot() != 0; }

    void StopMovement() { _velocity = 0; }
    /// Moves the content by that much, but not beyond its ends.
    void ScrollBy(float distance);

    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& /*pointer*/) override { _isDragged = false; }

    void Describe(Fields& fields) override;
    void OnCreate() override { GetRect().parts.isViewport = true; }
    void Update() override;
    void OnDisable() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    float Offset() const { return content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);
    /// How far the content is beyond its nearer end.
    float Overshoot() const;
    void Glide(float seconds);

    Ref<Rect> content;
    bool horizontal = false;

    bool _isDragged = false;
    /// Where the finger would have the content, if the ends did not resist.
    float _draggedTo = 0;
    float _previousOffset = 0;
    float _velocity = 0;
};

}  // namespace brindle
