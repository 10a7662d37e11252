#pragma once

#include <optional>

#include "engine/core/Color.hpp"
#include "engine/motion/Callable.hpp"
#include "engine/motion/Ease.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class Image;
class Rect;
class Slider;
class TweenRun;

/// The object that a tween moves, named by itself or by one of its components. The tween ends with the one
/// named.
struct TweenTarget {
    TweenTarget(Object& target) : object(target), owner(target) {}
    TweenTarget(const Component& target) : object(target.Self()), owner(target) {}

    Object& object;
    const Owner& owner;
};

/// Names a value that is changing over time. It starts by being made and ends with its target, active or not;
/// dropping the handle does not stop it. It starts from the value that it finds when its delay is over.
///
///     _pulse = Tween::Scale(icon, 1.1F, 0.2F).Eased(Ease::OutBack).Cycles(2).Yoyo();
///     co_await Tween::LocalY(*this, 5, 3);
class Tween {
public:
    Tween() = default;

    static Tween Position(TweenTarget target, Vec3 to, float seconds);
    static Tween X(TweenTarget target, float to, float seconds);
    static Tween Y(TweenTarget target, float to, float seconds);
    static Tween Z(TweenTarget target, float to, float seconds);
    static Tween LocalPosition(TweenTarget target, Vec3 to, float seconds);
    static Tween LocalX(TweenTarget target, float to, float seconds);
    static Tween LocalY(TweenTarget target, float to, float seconds);

    static Tween Scale(TweenTarget target, Vec3 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds);
    /// Swells by `strength` and wobbles back to where it was, `frequency` times a second.
    static Tween PunchScale(TweenTarget target, Vec3 strength, float seconds, float frequency);

    /// These two turn the short way round.
    static Tween Rotation(TweenTarget target, Quat to, float seconds);
    static Tween LocalRotation(TweenTarget target, Quat to, float seconds);
    /// Passes through every angle between, so it can make several turns.
    static Tween LocalAngles(TweenTarget target, Vec3 from, Vec3 to, float seconds);

    static Tween AnchoredPosition(Rect& target, Vec2 to, float seconds);
    static Tween AnchoredY(Rect& target, float to, float seconds);
    static Tween Fill(Image& target, float to, float seconds);
    static Tween SliderValue(Slider& target, float to, float seconds);

    /// For a canvas group, an image or a text.
    template <class T>
    static Tween Alpha(T& target, float to, float seconds) {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
    }

    /// Any number, vector or colour of an owner that has a getter and a setter.
    template <class T, class Getter, class Setter, class Value>
    static Tween Property(T& target, Getter get, Setter set, Value to, float seconds) {
        return Start(target, seconds,
                     [&target, get, set, to, from = std::optional<Value>()](float t) mutable {
                         if (!from) from = std::invoke(get, target);
                         std::invoke(set, target, Blend(*from, to, t));
                     });
    }

    /// Hands each value on the way to `set`.
    template <class Setter>
    static Tween Custom(const Owner& owner, float from, float to, float seconds, Setter set) {
        return Start(owner, seconds, [from, to, set](float t) { set(Blend(from, to, t)); });
    }

    /// Changes nothing: a timer, for `OnComplete`.
    static Tween Delay(const Owner& owner, float seconds) { return Start(owner, seconds, {}); }

    // Options, to be set before the tween joins a sequence.
    /// The default is `OutQuad`.
    Tween Eased(Ease ease) const;
    Tween After(float delaySeconds) const;
    Tween Cycles(int count) const;
    Tween Endless() const;
    /// Every second cycle goes back. There and back is two cycles.
    Tween Yoyo() const;
    /// Goes on whatever the time scale. Inside a sequence, only the sequence's choice counts.
    Tween Unscaled() const;
    /// Called after the last cycle, unless the tween was stopped or its target or `owner` is gone.
    Tween OnComplete(const Owner& owner, Callable<> callback) const;

    bool IsAlive() const;
    /// Leaves the value where it is. Stopping a tween that has ended does nothing.
    void Stop() const;

    /// Waits until the tween has completed or was stopped.
    auto operator co_await() const;

protected:
    static Tween Start(const Owner& owner, float seconds, Callable<float> apply);
    TweenRun* Run() const;

private:
    friend class Sequence;

    // Written so that both ends are exact.
    template <class Value>
    static Value Blend(Value from, Value to, float t) {
        return from * (1 - t) + to * t;
    }
    static Color Blend(Color from, Color to, float t) { return Mix(from, to, t); }
    static Quat Blend(Quat from, Quat to, float t) { return Slerp(from, to, t); }

    Life _run;
};

class TweenWait final : public Wait {
public:
    explicit TweenWait(Tween tween) : _tween(std::move(tween)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return !_tween.IsAlive(); }

private:
    Tween _tween;
};

inline auto Tween::operator co_await() const {
    return TweenWait(*this);
}

/// A tween made of others, which it takes over. Give it its parts first and its options last:
///
///     _blink = Sequence(*this).Chain(fadeIn).ChainDelay(0.2F).Chain(fadeOut).Cycles(30).Yoyo();
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// Plays after everything so far.
    Sequence Chain(const Tween& tween) const;
    /// Plays together with what was chained last.
    Sequence Group(const Tween& tween) const;
    Sequence ChainDelay(float seconds) const;
    Sequence ChainCallback(Callable<> callback) const;
};

}  // namespace brindle
