/*
 * Plays the states of a controller on objects and on the joints of a model. Setters only store
 * parameters; Advance then chooses a state, moves the current clip on, applies the offsets and
 * raises the clip's events. Objects are moved directly, while joints are posed when PoseJoints is
 * called. Both use Sample, which blends the current state with the one being left, and both start
 * from a rest pose.
 */
#include "engine/motion/Animator.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace brindle {
namespace {

// Bounds on a gait's pace, as shares of its own: a walker that is held up treads on, and a leap is no sprint.
constexpr float kSlowestGait = 0.4F;
constexpr float kFastestGait = 2.5F;

// Takes what follows the first slash: "/arm/hand" looks for "arm/hand". Without a slash, the whole
// name is looked up.
Object* FindAnimated(Object& self, std::string_view target) {
    return target == "." ? &self : self.FindChild(target.substr(target.find('/') + 1));
}

void Fade(const Object& object, float alpha) {
    if (auto* group = object.Find<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.Find<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields.Required("controller", controller);
    fields.Optional("speed", speed);
    fields.Optional("unscaled", unscaled);
    fields.Optional("events", events);
    if (!controller) return;
    _values = controller->Defaults();
    for (const auto& target : controller->Targets()) {
        if (target.isObject)
            fields.Expect(FindAnimated(Self(), target.name), "controller", "a child " + target.name);
    }
}

void Animator::Expose(Operations& operations) {
    operations.Add("SetTrigger", this, &Animator::Trigger);
}

void Animator::OnEnable() {
    _live.Join(_seat, *this);
    if (!std::exchange(_isBound, true)) Bind();
    // At once, so that the objects do not show their rest pose until the next Advance.
    MoveObjects();
}

void Animator::OnDisable() {
    _seat.Leave();
    // Disabling the animator alone keeps its state and parameters; they start over only when the
    // object itself is inactive.
    if (!Self().IsActive()) Reset();
}

void Animator::Bind() {
    for (std::size_t index = 0; index < controller->Targets().size(); ++index) {
        const auto& target = controller->Targets()[index];
        Object* object = target.isObject ? FindAnimated(Self(), target.name) : nullptr;
        // The pose found here becomes the rest that later offsets build on, so the object must not
        // be displaced by a clip at this point.
        if (object) _objects.push_back({object, index, object->LocalPose()});
        if (target.isObject) continue;
        if (auto* renderer = Self().FindInChildren<ModelRenderer>()) renderer->SetPoser(this);
    }
}

void Animator::PoseJoints(const Model& model, std::span<Pose> poses) const {
    for (std::size_t index = 0; index < controller->Targets().size(); ++index) {
        const auto& target = controller->Targets()[index];
        const int joint = target.isObject ? -1 : model.FindJoint(target.name);
        // Changes the given pose in place, so the caller must pass rest poses anew each time or
        // the offsets would pile up.
        if (joint >= 0) poses[joint] = Sample(index).From(poses[joint]);
    }
}

void Animator::Reset() {
    _values = controller->Defaults();
    _chosen = 0;
    _current = {};
    _fadeLeft = 0;
    _isSettled = false;
}

void Animator::SetController(AnimatorController* value) {
    if (!value) return;
    // Back to rest before Bind records the poses again. It must come before the change of
    // controller, as Move looks up targets by their index in the old one.
    for (const MovedObject& moved : _objects) Move(moved, {});
    _objects.clear();
    controller = value;
    Reset();
    // If not yet bound, the first OnEnable does it.
    if (_isBound) Bind();
}

void Animator::SetFloat(std::string_view name, float value) {
    const int parameter = controller->FindParameter(name);
    if (parameter == AnimatorController::kNone) {
        Log::Warning("{}: its controller has no parameter \"{}\"", Path(), name);
    } else if (std::exchange(_values[parameter], value) != value) {
        _hasNewValues = true;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int parameter = controller->FindParameter(name);
    return parameter != AnimatorController::kNone && _values[parameter] != 0;
}

void Animator::Restart(float moment) {
    _current.moment = Clamp01(moment);
    _fadeLeft = 0;
    _isSettled = false;
}

// Jumps without a fade. The choice made by parameters stays as it was, so they take over only once
// they lead to a different one.
void Animator::Play(std::string_view state, float moment) {
    const int index = controller->FindState(state);
    if (index == AnimatorController::kNone) {
        Log::Error("{}: its controller has no state \"{}\"", Path(), state);
        return;
    }
    _current.state = index;
    Restart(moment);
}

void Animator::AdvanceAll() {
    _live.ForEach([](Animator& animator) { animator.Advance(); });
}

void Animator::Advance() {
    // Comes before the check for being settled, since entering a state is what wakes a settled
    // animator.
    if (_hasNewValues) ChooseState();
    if (_isSettled) return;
    const AnimatorController::State& state = controller->States()[_current.state];
    const float seconds = unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    // Falls from 1 to 0 over the state's fade: with a fade of 0.2 seconds, a frame of 0.05 takes
    // off 0.25. It may end below 0, so it is compared with <= 0 elsewhere.
    if (_fadeLeft > 0) _fadeLeft = state.fade > 0 ? _fadeLeft - seconds / state.fade : 0;

    const bool loops = state.clip && state.clip->loop;
    const float from = _current.moment;
    // A state without a clip is over after one step.
    const float to = state.clip ? from + Step(state, seconds) : 1;
    // A loop wraps, so 0.9 plus 0.3 leaves 0.2, while `to` stays 1.2 for RaiseEvents to see the
    // wrap.
    _current.moment = loops ? to - std::floor(to) : std::min(to, 1.0F);
    _isSettled = !loops && to >= 1 && _fadeLeft <= 0;
    // Before Enter, so that the last pose of an ending state is applied.
    MoveObjects();
    // Back at the first state, the parameters have the say again.
    if (to >= 1 && state.next != AnimatorController::kNone) Enter(state.next == 0 ? _chosen : state.next);
    // Last, since a handler may deactivate the object or change the controller.
    if (state.clip && !events.empty()) RaiseEvents(*state.clip, from, to);
}

void Animator::ChooseState() {
    const int chosen = controller->Choose(_values);
    // Stored even when a trigger wins below, so that a triggered state which leads back to the
    // first one returns to the latest choice.
    const bool isNewChoice = std::exchange(_chosen, chosen) != chosen;
    const int triggered = controller->ChooseTriggered(_values);
    // Another trigger may be waiting its turn.
    _hasNewValues = triggered != AnimatorController::kNone;
    if (_hasNewValues) {
        // Used up on entering, or the same trigger would fire again in the next Advance.
        _values[controller->States()[triggered].trigger] = 0;
        Enter(triggered);
    } else if (isNewChoice) {
        Enter(chosen);
    }
}

void Animator::Enter(int state) {
    // The state being left is frozen at its moment: Advance moves only the current one on.
    _fading = std::exchange(_current, {state, 0});
    _fadeLeft = 1;
    _isSettled = false;
}

// Returns a share of the clip, where 1 is its full length: 0.02 seconds of a 2 second clip at
// normal speed make 0.01. A negative speed parameter counts as 0.
float Animator::Step(const AnimatorController::State& state, float seconds) {
    const float factor =
        state.speedParameter == AnimatorController::kNone ? 1 : _values[state.speedParameter];
    const float step = seconds * speed * state.speed * std::max(factor, 0.0F) / state.clip->seconds;
    if (state.clip->stride <= 0) return step;

    const Pose& pose = Self().WorldPose();
    // The stored position is updated only while a clip with a stride plays, so the first distance
    // after other clips can be long; the clamp below limits it.
    const float covered = glm::length(Flat(pose.position - std::exchange(_lastPosition, pose.position)));
    const float stride = state.clip->stride * pose.scale.z;
    // With a stride of 1.5 and 0.03 covered, the pace is 0.02. If the plain step is 0.01, the
    // bounds are 0.004 and 0.025, so 0.02 stands.
    return stride > 0 ? std::clamp(covered / stride, step * kSlowestGait, step * kFastestGait) : step;
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) const {
    for (const auto& [name, moments] : clip.events) {
        for (const float moment : moments) {
            // A moment equal to `to` waits for the next step, where it equals `from`, so it is
            // raised once. From 0.9 to 1.2 in a loop, 0.95 passes, and so does 0.1, as 1.1 is
            // below 1.2. Reaching 1 includes an event at exactly 1.
            const bool isPassed = moment >= from ? moment < to || to >= 1 : clip.loop && moment + 1 < to;
            // A clip that has ended but is still fading in would otherwise raise its event at 1 in
            // each step.
            if (!isPassed || (from >= 1 && !clip.loop)) continue;
            if (const auto event = events.find(name); event != events.end()) event->second.Raise();
        }
    }
}

Offset Animator::Sample(std::size_t target) const {
    const auto sample = [&](Playing playing) {
        // Tracks are indexed like the controller's targets. A null one means that the state leaves
        // this target at rest, so a fade leads there.
        const AnimationClip::Track* track = controller->States()[playing.state].tracks[target];
        return track ? track->At(playing.moment) : Offset{};
    };
    // Weighted towards the old state: with 0.25 left, three quarters come from the current one.
    return _fadeLeft > 0 ? Mix(sample(_current), sample(_fading), _fadeLeft) : sample(_current);
}

void Animator::MoveObjects() const {
    for (const MovedObject& moved : _objects) Move(moved, Sample(moved.target));
}

// What no clip drives is left to others.
void Animator::Move(const MovedObject& moved, const Offset& offset) const {
    if (!moved.object) return;
    const AnimatorController::Target& target = controller->Targets()[moved.target];
    // Built from the recorded rest, not the present pose, so offsets do not add up from frame to
    // frame.
    const Pose pose = offset.From(moved.rest);
    if (target.moves) moved.object->SetLocalPosition(pose.position);
    if (target.turns) moved.object->SetLocalRotation(pose.rotation);
    if (target.scales) moved.object->SetLocalScale(pose.scale);
    if (target.fades) Fade(*moved.object, offset.alpha);
}

}  // namespace brindle
