#pragma once

#include "engine/core/Owner.hpp"
#include "engine/motion/Callable.hpp"
#include "engine/motion/Ease.hpp"

namespace brindle {

/// The state behind a `Tween` handle. Runs are owned by one list, or by the sequence that they joined, and
/// are freed only after a frame's advance, so a callback may stop or destroy whatever it likes.
class TweenRun final : public Owner, public Recycled {
public:
    struct Options {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        double cycles = 1;
        bool isYoyo = false;
        bool isUnscaled = false;
        Life listener;
        Callable<> onComplete;
    };

    static TweenRun& Start(const Owner& owner, float seconds, Callable<float> apply);
    /// For the application.
    static void AdvanceAll();

    const Owner& GetOwner() const { return *_owner.Get(); }
    Options& Edit() { return _options; }
    /// Takes `part` over; it starts after all parts so far, or with the last one that did.
    void Adopt(TweenRun& part, bool isChained);

    bool IsAlive() const { return _owner && !_isStopped && (!_whole || _whole->IsAlive()); }
    void Stop() { _isStopped = true; }

private:
    static constexpr double kNotBegun = -1;

    TweenRun(Life owner, float seconds, Callable<float> apply);

    double Length() const;
    void Advance();
    void Seek(double time);
    void Show(int cycle, double progress);
    void SeekParts(double time);
    void SeekWithEarlier(double time, bool isBackwards);
    void Complete() const;

    Life _owner;
    Callable<float> _apply;
    Options _options;
    double _cycleSeconds;
    double _elapsed = 0;
    /// Since the delay ended.
    double _shownTime = kNotBegun;
    int _shownCycle = 0;
    bool _isStopped = false;

    // As a sequence.
    std::unique_ptr<TweenRun> _lastPart;
    double _groupStart = 0;
    double _partsTime = kNotBegun;

    // As a part of one.
    TweenRun* _whole = nullptr;
    std::unique_ptr<TweenRun> _earlierPart;
    double _start = 0;
};

}  // namespace brindle
