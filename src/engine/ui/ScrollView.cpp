/*
 * Moves the content along one axis by writing its anchored position, and measures how far it lies
 * beyond an end. While a drag lasts, OnDrag places the content and Update samples a velocity from
 * its movement; otherwise Update lets Glide spend that velocity and take back any overshoot. An
 * overshoot is signed so that subtracting it from the offset puts the content on its end.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

/// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.4F;
constexpr float kBrakeBeyondEnd = 28;
constexpr float kSpringBack = 12;
constexpr float kVelocityMemory = 25;

constexpr float kRestSpeed = 12;        // units per second
constexpr float kRestDistance = 0.5F;   // units
constexpr float kLongestStretch = 360;  // units

/// How far the content follows a finger that is that far beyond its end.
float Stretched(float distance) {
    // Close to half the distance at first, then approaching kLongestStretch: 720 units give 720 *
    // 360 / 1440 = 180.
    return distance * kLongestStretch / (std::abs(distance) + 2 * kLongestStretch);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
    fields.Expect(!content || content->Self().Parent() == &Self(), "content", "a child of the scroll view");
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::Overshoot() const {
    const int axis = Axis();
    const Box2 view = GetRect().LocalBox();
    const Box2 box = content->LocalBox();
    const float at = content->Self().LocalPosition()[axis];
    const float gapBelow = at + box.min[axis] - view.min[axis];
    const float gapAbove = view.max[axis] - at - box.max[axis];
    // The gaps add up to the view's length less the content's. With a view from 0 to 100 and
    // content from 20 to 320 they are 20 and -220, so it does not fit and the overshoot is 20.
    const bool fits = gapBelow + gapAbove >= 0;
    float overshoot = 0;
    if (fits ? horizontal : gapBelow > 0) {
        overshoot = gapBelow;
    } else if (fits || gapAbove > 0) {
        overshoot = -gapAbove;
    }
    // Without this tolerance, rounding errors could keep IsMoving true for content at rest.
    constexpr float kRounding = 0.02F;
    return std::abs(overshoot) > kRounding ? overshoot : 0;
}

void ScrollView::ScrollBy(float distance) {
    StopMovement();
    SetOffset(Offset() + distance);
    SetOffset(Offset() - Overshoot());
}

void ScrollView::OnBeginDrag(const PointerData& /*pointer*/) {
    _isDragged = true;
    _draggedTo = _previousOffset = Offset();
}

void ScrollView::OnDrag(const PointerData& pointer) {
    const float lengthOnScreen = GetRect().ScreenBox().Size()[Axis()];
    if (lengthOnScreen <= 0) return;
    _draggedTo += pointer.delta[Axis()] * GetRect().Size()[Axis()] / lengthOnScreen;
    // Overshoot reads the actual position, so the content goes to the unresisted place first.
    // _draggedTo keeps that place, or the next drag event would add resistance to resistance.
    SetOffset(_draggedTo);
    const float overshoot = Overshoot();
    SetOffset(_draggedTo - overshoot + Stretched(overshoot));
}

void ScrollView::Update() {
    const float seconds = Clock::UnscaledDelta();
    if (!_isDragged) {
        Glide(seconds);
    } else if (seconds > 0) {
        const float speed = (Offset() - std::exchange(_previousOffset, Offset())) / seconds;
        // At 60 frames per second the old velocity keeps a weight of exp(-25 / 60), about 0.66, so
        // a single uneven frame does not decide the glide.
        _velocity = std::lerp(speed, _velocity, std::exp(-kVelocityMemory * seconds));
    }
}

void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot();
    if (overshoot == 0 && _velocity == 0) return;
    _velocity *= std::exp(-(overshoot == 0 ? kGlideFriction : kBrakeBeyondEnd) * seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    const float remaining =
        std::abs(overshoot) < kRestDistance ? 0 : overshoot * std::exp(-kSpringBack * seconds);
    // Replaces the overshoot by what remains of it: 100 units shrink to about 82 in a sixtieth of
    // a second.
    SetOffset(Offset() + _velocity * seconds + remaining - overshoot);
}

void ScrollView::OnDisable() {
    _isDragged = false;
    StopMovement();
}

}  // namespace brindle
