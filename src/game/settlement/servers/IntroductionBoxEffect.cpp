/*
 * Plays the arrival and the opening of a box around a hidden model. Init hides the model and
 * starts the entrance tween, whose end calls Land to turn the collider on. Selecting the box runs
 * Open, which shows the model, waits, raises OnOpened and destroys the box. Init has to come
 * first, since the later steps use the references that it stores.
 */
#include "game/settlement/servers/IntroductionBoxEffect.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"

namespace brindle {
namespace {

constexpr float kFallHeight = 20;
constexpr float kFallSeconds = 1;
constexpr float kGrowSeconds = 2;
constexpr float kOpenSeconds = 2;

}  // namespace

void IntroductionBoxEffect::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("particle", particle);
    fields.Required("drop", drop);
    fields.Required("open", open);
}

void IntroductionBoxEffect::Init(Object& model, IntroductionBoxEffectType type,
                                 IFeedbackPlayer& feedbackPlayer) {
    _model = &model;
    _feedbackPlayer = &feedbackPlayer;
    _collider = &Self().Get<Collider>();
    _collider->SetEnabled(false);
    model.SetActive(false);
    Enter(type).OnComplete(*this, [this] { Land(); });
}

Tween IntroductionBoxEffect::Enter(IntroductionBoxEffectType type) {
    if (type == IntroductionBoxEffectType::Fall) {
        Self().SetLocalPosition(Flat(Self().LocalPosition()) + kUp * kFallHeight);
        // The tween ends at local y 0, so the box lands level with its parent.
        return Tween::LocalY(*this, 0, kFallSeconds).Eased(Ease::OutCubic);
    }
    Self().SetLocalScale(Vec3(0));
    return Tween::Scale(*this, 1, kGrowSeconds).Eased(Ease::OutElastic);
}

void IntroductionBoxEffect::Land() {
    _collider->SetEnabled(true);
    _feedbackPlayer->PlaySound(drop, 1);
    animator->SetBool("Idle", true);
}

Routine IntroductionBoxEffect::Open() {
    _feedbackPlayer->PlaySound(open, 1);
    _collider->SetEnabled(false);
    particle->Play();
    _model->SetActive(true);
    animator->SetBool("Open", true);
    co_await Seconds(kOpenSeconds);
    // Raised before Destroy, because the event belongs to the component that is about to go.
    OnOpened.Raise();
    Self().Destroy();
}

}  // namespace brindle
