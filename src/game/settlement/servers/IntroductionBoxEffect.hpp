#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/motion/Tween.hpp"
#include "game/foundation/camera/ISelectable.hpp"

namespace brindle {

class Animator;
class Collider;
class IFeedbackPlayer;
class ParticleSystem;

enum class IntroductionBoxEffectType { Scale, Fall };

/// A drop-in box. It hides something new, a server or a machine's slot, until the player taps it.
class IntroductionBoxEffect final : public Component, public ISelectable {
public:
    /// A while after the tap, as the box goes: what was inside may start to work.
    Event<> OnOpened;

    void Describe(Fields& fields) override;

    void Init(Object& model, IntroductionBoxEffectType type, IFeedbackPlayer& feedbackPlayer);

    bool CanToggle() const override { return false; }
    void OnSelect() override { StartRoutine(Open()); }
    void OnDeselect() override {}

private:
    Tween Enter(IntroductionBoxEffectType type);
    void Land();
    Routine Open();

    Ref<Animator> animator;
    Ref<ParticleSystem> particle;
    AudioClip drop;
    AudioClip open;

    Ref<Collider> _collider;
    Ref<Object> _model;
    Ref<IFeedbackPlayer> _feedbackPlayer;
};

}  // namespace brindle
