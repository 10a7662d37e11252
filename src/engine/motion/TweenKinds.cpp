/*
 * Builds each kind of tween from a getter, a setter and an end value, or from a callable of its
 * own where the motion is no plain blend. The helpers move the object but tie the tween to the
 * owner named by the target, so a tween started for a component ends with that component even if
 * the object stays.
 */
#include "engine/motion/Tween.hpp"
#include "engine/ui/Slider.hpp"

namespace brindle {
namespace {

// The getter and setter are template arguments, so the lambdas capture just the object; the owner
// passed to them goes unused. `Value` also picks the blend: a `Quat` is slerped, a vector is
// blended straight.
template <auto Get, auto Set, class Value>
Tween TweenPose(TweenTarget target, Value to, float seconds) {
    Object& object = target.object;
    return Tween::Property(
        target.owner, [&object](const Owner&) { return (object.*Get)(); },
        [&object](const Owner&, Value value) { (object.*Set)(value); }, to, seconds);
}

// The other axes are left to whoever else moves the object meanwhile.
template <auto Get, auto Set>
Tween TweenAxis(TweenTarget target, int axis, float to, float seconds) {
    Object& object = target.object;
    // Reads the position afresh at each step and replaces one axis: if y has gone from 0 to 2
    // since the last step, a tween of x writes 2 back.
    const auto set = [&object, axis](const Owner&, float value) {
        Vec3 position = (object.*Get)();
        position[axis] = value;
        (object.*Set)(position);
    };
    return Tween::Property(
        target.owner, [&object, axis](const Owner&) { return (object.*Get)()[axis]; }, set, to, seconds);
}

}  // namespace

// Writes all three axes at each step, so it overrides whoever else moves the object. `X`, `Y` and
// `Z` can run side by side.
Tween Tween::Position(TweenTarget target, Vec3 to, float seconds) {
    return TweenPose<&Object::Position, &Object::SetPosition>(target, to, seconds);
}

Tween Tween::X(TweenTarget target, float to, float seconds) {
    return TweenAxis<&Object::Position, &Object::SetPosition>(target, 0, to, seconds);
}

Tween Tween::Y(TweenTarget target, float to, float seconds) {
    return TweenAxis<&Object::Position, &Object::SetPosition>(target, 1, to, seconds);
}

Tween Tween::Z(TweenTarget target, float to, float seconds) {
    return TweenAxis<&Object::Position, &Object::SetPosition>(target, 2, to, seconds);
}

Tween Tween::LocalPosition(TweenTarget target, Vec3 to, float seconds) {
    return TweenPose<&Object::LocalPosition, &Object::SetLocalPosition>(target, to, seconds);
}

Tween Tween::LocalX(TweenTarget target, float to, float seconds) {
    return TweenAxis<&Object::LocalPosition, &Object::SetLocalPosition>(target, 0, to, seconds);
}

Tween Tween::LocalY(TweenTarget target, float to, float seconds) {
    return TweenAxis<&Object::LocalPosition, &Object::SetLocalPosition>(target, 1, to, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
    return TweenPose<&Object::LocalScale, &Object::SetLocalScale>(target, to, seconds);
}

Tween Tween::Scale(TweenTarget target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

// `swings` counts half waves of the sine, each one swing to one side and back: 0.5 seconds at a
// frequency of 10 make 5. The first swells and the next shrinks.
Tween Tween::PunchScale(TweenTarget target, Vec3 strength, float seconds, float frequency) {
    // At least one swing out and back, however short the punch.
    const float swings = std::max(1.0F, std::round(seconds * frequency));
    Object& object = target.object;
    // `rest` is read at the first step, after any delay, and kept for later cycles, so they do not
    // build on a scale that is already swollen.
    auto punch = [&object, strength, swings, rest = std::optional<Vec3>()](float t) mutable {
        if (!rest) rest = object.LocalScale();
        // Full strength for the first half, then down to 0: at t = 0.75 it is 0.5. At t = 1
        // nothing is added, so the scale ends exactly at `rest`.
        const float fading = Clamp01((1 - t) * 2);
        object.SetLocalScale(*rest + strength * (std::sin(t * swings * kPi) * fading));
    };
    // The default ease would crowd the swings together at the start.
    return Start(target.owner, seconds, punch).Eased(Ease::Linear);
}

Tween Tween::Rotation(TweenTarget target, Quat to, float seconds) {
    return TweenPose<&Object::Rotation, &Object::SetRotation>(target, to, seconds);
}

Tween Tween::LocalRotation(TweenTarget target, Quat to, float seconds) {
    return TweenPose<&Object::LocalRotation, &Object::SetLocalRotation>(target, to, seconds);
}

// Blends the angles and not the rotations, since ends that are a full turn apart are the same
// rotation and a slerp between them would stand still. The whole local rotation is written, so two
// of these on one object override each other.
Tween Tween::LocalAngles(TweenTarget target, Vec3 from, Vec3 to, float seconds) {
    return Start(target.owner, seconds, [&object = target.object, from, to](float t) {
        object.SetLocalRotation(FromEuler(Blend(from, to, t)));
    });
}

Tween Tween::AnchoredPosition(Rect& target, Vec2 to, float seconds) {
    return Property(target, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

// The lambda picks out the one number to start from; `SetAnchoredY` takes the blended one.
Tween Tween::AnchoredY(Rect& target, float to, float seconds) {
    return Property(
        target, [](Rect& rect) { return rect.AnchoredPosition().y; }, &Rect::SetAnchoredY, to, seconds);
}

Tween Tween::Fill(Image& target, float to, float seconds) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tween::SliderValue(Slider& target, float to, float seconds) {
    return Property(target, &Slider::GetValue, &Slider::SetValue, to, seconds);
}

}  // namespace brindle
