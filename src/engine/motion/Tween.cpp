/*
 * Turns calls on a handle into changes to the run behind it. A handle holds only a `Life`, looked
 * up anew by each call, so an option on an empty handle or an ended run does nothing. Options
 * return a copy of the handle, which names the same run.
 */
#include "engine/motion/Tween.hpp"

#include <limits>

#include "engine/motion/TweenRun.hpp"

namespace brindle {

Tween Tween::Start(const Owner& owner, float seconds, Callable<float> apply) {
    Tween tween;
    tween._run = TweenRun::Start(owner, seconds, std::move(apply)).GetLife();
    return tween;
}

TweenRun* Tween::Run() const {
    return static_cast<TweenRun*>(_run.Get());
}

Tween Tween::Eased(Ease ease) const {
    if (Run()) Run()->Edit().ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (Run()) Run()->Edit().delay = delaySeconds;
    return *this;
}

// Counts below 1 become 1, since the length of the run is multiplied by this.
Tween Tween::Cycles(int count) const {
    if (Run()) Run()->Edit().cycles = std::max(count, 1);
    return *this;
}

Tween Tween::Endless() const {
    if (Run()) Run()->Edit().cycles = std::numeric_limits<double>::infinity();
    return *this;
}

Tween Tween::Yoyo() const {
    if (Run()) Run()->Edit().isYoyo = true;
    return *this;
}

Tween Tween::Unscaled() const {
    if (Run()) Run()->Edit().isUnscaled = true;
    return *this;
}

// A run has one listener and one callback, so a second call replaces the first.
Tween Tween::OnComplete(const Owner& owner, Callable<> callback) const {
    if (!Run()) return *this;
    Run()->Edit().listener = owner.GetLife();
    Run()->Edit().onComplete = std::move(callback);
    return *this;
}

bool Tween::IsAlive() const {
    return Run() && Run()->IsAlive();
}

void Tween::Stop() const {
    if (Run()) Run()->Stop();
}

// With no length and nothing to apply, the run gets its length from the parts it adopts.
Sequence::Sequence(const Owner& owner) : Tween(Start(owner, 0, {})) {}

Sequence Sequence::Chain(const Tween& tween) const {
    if (Run() && tween.Run()) Run()->Adopt(*tween.Run(), true);
    return *this;
}

Sequence Sequence::Group(const Tween& tween) const {
    if (Run() && tween.Run()) Run()->Adopt(*tween.Run(), false);
    return *this;
}

// The sequence's own run owns the delay. `IsAlive` comes first because `*Run()` needs a run.
Sequence Sequence::ChainDelay(float seconds) const {
    return IsAlive() ? Chain(Delay(*Run(), seconds)) : *this;
}

// A part of no length completes as soon as it is reached, which makes the call. `GetOwner` needs a
// living owner, which `IsAlive` has checked.
Sequence Sequence::ChainCallback(Callable<> callback) const {
    return IsAlive() ? Chain(Delay(*Run(), 0).OnComplete(Run()->GetOwner(), std::move(callback))) : *this;
}

}  // namespace brindle
