/*
 * Moves all tweens on once a frame. `AdvanceAll` gives each listed run the frame's time, and
 * `Seek` turns that into a cycle and a progress to show. A plain run hands the eased progress to
 * its callable, while a sequence seeks its parts, which have left the list and have no clock of
 * their own. Parts can be sought backwards as well, which is how a sequence repeats or goes back.
 */
#include "engine/motion/TweenRun.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Waits.hpp"

namespace brindle {
namespace {

// A run that joined a sequence leaves an empty place until the end of the next advance.
LaunchLocal<std::vector<std::unique_ptr<TweenRun>>> tweenRuns;

}  // namespace

TweenRun::TweenRun(Life owner, float seconds, Callable<float> apply)
    : _owner(std::move(owner)), _apply(std::move(apply)), _cycleSeconds(std::max(seconds, 0.0F)) {}

// The list holds pointers, so the returned reference stays good when the list grows.
TweenRun& TweenRun::Start(const Owner& owner, float seconds, Callable<float> apply) {
    return *tweenRuns->emplace_back(new TweenRun(owner.GetLife(), seconds, std::move(apply)));
}

void TweenRun::AdvanceAll() {
    auto& runs = *tweenRuns;
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may start tweens, which moves the list
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        // The count was taken before the loop, so a run started by a callback waits for the next
        // frame. A place may be empty because a callback has just put its run into a sequence.
        if (runs[index]) runs[index]->Advance();
    }
    std::erase_if(runs, [](const auto& run) { return !run || !run->IsAlive(); });
}

// Chaining A (1 second) and B (2), then grouping C (3), starts them at 0, 1 and 1 and makes the
// cycle 4 long; the next chained part starts at 4.
void TweenRun::Adopt(TweenRun& part, bool isChained) {
    // A run that has already joined a sequence is no longer listed, so not finding it means that
    // it is taken.
    const auto place = std::find_if(tweenRuns->rbegin(), tweenRuns->rend(),
                                    [&](const auto& run) { return run.get() == &part; });
    if (place == tweenRuns->rend() || &part == this)
        throw std::logic_error("a tween can join one other sequence");
    if (isChained) _groupStart = _cycleSeconds;
    part._whole = this;
    part._start = _groupStart;
    // Parts form a list from the newest back to the first, each owning the one before it.
    part._earlierPart = std::exchange(_lastPart, std::move(*place));
    // The part's delay and length are read here once; changing its options later would not move
    // the parts after it.
    _cycleSeconds = std::max(_cycleSeconds, part._start + part._options.delay + part.Length());
}

// All cycles without the delay. The test keeps an endless run of no length from multiplying 0 by
// infinity.
double TweenRun::Length() const {
    return _cycleSeconds > 0 ? _cycleSeconds * _options.cycles : 0;
}

void TweenRun::Advance() {
    const float delta = _options.isUnscaled ? Clock::UnscaledDelta() : Clock::Delta();
    // While time stands still nothing is shown, and not even a tween of no length completes.
    if (delta <= 0) return;
    _elapsed += delta;
    try {
        Seek(_elapsed);
    } catch (const std::exception& failure) {
        // Parts are advanced through their sequence, so a failure that gets here from one part
        // ends the whole sequence.
        Stop();
        LogCallbackFailure(_owner, failure);
    }
}

void TweenRun::Seek(double time) {
    time -= _options.delay;
    const bool isOver = time >= Length() - kWaitSlack;
    if (isOver) {
        time = Length();
    } else if (time < 0) {
        time = kNotBegun;
    }
    // The same time twice shows nothing. This keeps a waiting tween from reading its start value
    // early, and a finished part from completing again while its sequence goes on.
    if (!IsAlive() || std::exchange(_shownTime, time) == time) return;

    if (isOver) {
        Show(_cycleSeconds > 0 ? static_cast<int>(_options.cycles) - 1 : 0, 1);
        // The callable may have stopped the run or destroyed its owner, and then it must not
        // complete.
        if (!IsAlive()) return;
        // A part lives on, since its sequence may come round again.
        if (!_whole) Stop();
        Complete();
    } else {
        // With cycles of 1 second, 2.5 is halfway through cycle 2, counted from 0.
        const double cycles = time > 0 ? time / _cycleSeconds : 0;
        Show(static_cast<int>(cycles), cycles - std::floor(cycles));
        // Time 0 would count a part that starts at 0 as begun, so the parts are taken back before
        // it.
        if (time < 0) SeekParts(kNotBegun);
    }
}

void TweenRun::Show(int cycle, double progress) {
    const auto goesBack = [this](int index) { return _options.isYoyo && index % 2 == 1; };
    if (_apply) {
        const float eased = Evaluate(_options.ease, static_cast<float>(progress));
        // Mirrors the eased value, not the progress: 0.75 on the way out is 0.25 at the same point
        // of the way back.
        _apply(goesBack(cycle) ? 1 - eased : eased);
        return;
    }
    // A long frame must not skip what lies at the end of a cycle.
    for (; _shownCycle < cycle; ++_shownCycle) {
        // Going from cycle 0 to 2 without yoyo takes the parts to the end, back, to the end and
        // back, so callbacks in both skipped cycles are reached.
        SeekParts(goesBack(_shownCycle) ? kNotBegun : _cycleSeconds);
        if (!_options.isYoyo) SeekParts(kNotBegun);
    }
    _shownCycle = cycle;
    SeekParts(_cycleSeconds * (goesBack(cycle) ? 1 - progress : progress));
}

void TweenRun::SeekParts(double time) {
    const bool isBackwards = time < std::exchange(_partsTime, time);
    if (_lastPart) _lastPart->SeekWithEarlier(time, isBackwards);
}

// Of several parts that set one value, the one nearest in time must have the last word.
void TweenRun::SeekWithEarlier(double time, bool isBackwards) {
    // Going back, later parts return to their start first and the earliest writes last; going
    // forward, it is the other way round.
    if (isBackwards) Seek(time - _start);
    if (_earlierPart) _earlierPart->SeekWithEarlier(time, isBackwards);
    if (!isBackwards) Seek(time - _start);
}

// The callback is kept, since a part may complete again in its sequence's next cycle.
void TweenRun::Complete() const {
    if (_options.listener) Guarded(_options.listener, _options.onComplete);
}

}  // namespace brindle
