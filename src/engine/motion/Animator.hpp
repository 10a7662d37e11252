#pragma once

#include "engine/motion/AnimatorController.hpp"
#include "engine/visual/ModelRenderer.hpp"

namespace brindle {

/// Plays the state of its controller that the parameters choose. Disabled, it holds its pose; when its object
/// is deactivated it forgets state and parameters, so that what comes from a pool starts afresh.
class Animator final : public Component, public JointPoser {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;

    // These take effect in the frame's animation phase. A name that the controller lacks is a warning.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a state takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    bool GetBool(std::string_view name) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(value, 0.0F); }

    AnimatorController* Controller() const { return controller; }
    /// Starts afresh with another controller.
    void SetController(AnimatorController* value);

    const std::string& StateName() const { return controller->States()[_current.state].name; }
    /// Goes on from a moment, in 0..1, of the current state's clip.
    void Restart(float moment);
    /// Cuts to a state, whatever the parameters say, until they next choose another.
    void Play(std::string_view state, float moment = 0);

    void PoseJoints(const Model& model, std::span<Pose> poses) const override;

    /// For the application.
    static void AdvanceAll();

private:
    struct Playing {
        int state = 0;
        /// In 0..1 of the clip.
        float moment = 0;
    };

    struct MovedObject {
        Ref<Object> object;
        std::size_t target;
        Pose rest;
    };

    void Trigger(const std::string& name) { SetTrigger(name); }
    void Bind();
    void Reset();
    void Advance();
    void ChooseState();
    void Enter(int state);
    float Step(const AnimatorController::State& state, float seconds);
    void RaiseEvents(const AnimationClip& clip, float from, float to) const;
    Offset Sample(std::size_t target) const;
    void MoveObjects() const;
    void Move(const MovedObject& moved, const Offset& offset) const;

    static inline Roster<Animator> _live;

    AnimatorController* controller = nullptr;
    float speed = 1;
    bool unscaled = false;
    std::map<std::string, Event<>> events;

    Roster<Animator>::Seat _seat;
    std::vector<float> _values;
    std::vector<MovedObject> _objects;
    Playing _current;
    Playing _fading;
    /// How much of the fading state still shows.
    float _fadeLeft = 0;
    /// What the parameters chose last; a trigger or a `next` may have led elsewhere since.
    int _chosen = 0;
    Vec3 _lastPosition{0};
    bool _hasNewValues = false;
    bool _isBound = false;
    /// At the end of a clip that does not loop.
    bool _isSettled = false;
};

}  // namespace brindle
