/*
 * The worker count starts the tween on going from 0 to 1 and stops it on returning to 0, so each
 * PlayEffect needs one StopEffect.
 */
#include "game/settlement/machines/WorkEffect.hpp"

namespace brindle {
namespace {

constexpr float kHalfPulseSeconds = 0.5F;

}  // namespace

void WorkEffect::PlayEffect(Object& model, float scale) {
    if (++_workPeopleCount != 1) return;
    _model = &model;
    _pulse = Tween::Scale(model, scale, kHalfPulseSeconds).Eased(Ease::Linear).Endless().Yoyo();
}

void WorkEffect::StopEffect() {
    if (--_workPeopleCount != 0) return;
    _pulse.Stop();
    // The tween can stop anywhere in its swing, so the scale is put back by hand.
    _model->SetLocalScale(Vec3(1));
}

}  // namespace brindle
