/*
 * Computes the pose afresh each frame from the rest pose and the time since enabling, so errors do
 * not add up.
 */
#include "engine/motion/IdleMotion.hpp"

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void IdleMotion::Describe(Fields& fields) {
    fields.Optional("spin", spin);
    fields.Optional("bob", bob);
    fields.Optional("sway", sway);
    fields.Optional("pulse", pulse);
    fields.Optional("seconds", seconds);
    fields.Expect(seconds > 0, "seconds", "more than 0");
}

void IdleMotion::OnEnable() {
    _rest = Self().LocalPose();
    _since = Clock::UnscaledNow();
}

void IdleMotion::Update() {
    Show(static_cast<float>(Clock::UnscaledNow() - _since));
}

void IdleMotion::OnDisable() {
    // At time 0 swing and spin vanish, which restores the rest pose; otherwise the next OnEnable
    // would take a displaced pose for it.
    Show(0);
}

void IdleMotion::Show(float time) const {
    constexpr Vec3 kStill{0};
    const float swing = std::sin(2 * kPi * time / seconds);
    // Parts without a motion are not written, so other code may move them meanwhile.
    if (bob != kStill) Self().SetLocalPosition(_rest.position + bob * swing);
    if (spin != kStill || sway != kStill)
        Self().SetLocalRotation(_rest.rotation * FromEuler(spin * time + sway * swing));
    if (pulse != 0) Self().SetLocalScale(_rest.scale * (1 + pulse * swing));
}

}  // namespace brindle
