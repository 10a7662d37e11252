/*
 * Plays gestures by feeding touch events to the input and running device frames between them. Tap
 * is a short Hold, while Drag and Slide are both a Stroke and differ in the rest before the finger
 * lifts. Every gesture ends with frames after its last event, so the game has had a chance to
 * react when the call returns.
 */
#include "tools/playtest/Hand.hpp"

#include "engine/input/Input.hpp"
#include "host/headless/HeadlessHost.hpp"

namespace brindle {
namespace {

constexpr int kFinger = 0;
constexpr double kTapSeconds = 0.05;
constexpr double kSlideSeconds = 0.25;
constexpr double kSlideRestSeconds = 0.25;

}  // namespace

void Hand::Tap(Vec2 point) {
    Hold(point, kTapSeconds);
}

void Hand::Hold(Vec2 point, double seconds) {
    Input::FeedTouch(kFinger, TouchPhase::Began, point);
    _device.RunFor(seconds);
    Input::FeedTouch(kFinger, TouchPhase::Ended, point);
    _device.RunFrames();
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
    Stroke(from, to, seconds, 0);
}

void Hand::Slide(Vec2 from, Vec2 to) {
    Stroke(from, to, kSlideSeconds, kSlideRestSeconds);
}

void Hand::PressKey(char key) {
    Input::FeedKey(key);
    _device.RunFrames();
}

void Hand::Stroke(Vec2 from, Vec2 to, double seconds, double restSeconds) {
    Input::FeedTouch(kFinger, TouchPhase::Began, from);
    _device.RunFrames();
    // At least one move is sent, however short the stroke. At 60 frames a second, 0.25 s gives 15
    // moves.
    const long frames = std::max(1L, std::lround(seconds / _device.FrameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        Input::FeedTouch(kFinger, TouchPhase::Moved, glm::mix(from, to, progress));
        _device.RunFrames();
    }
    _device.RunFor(restSeconds);
    Input::FeedTouch(kFinger, TouchPhase::Ended, to);
    _device.RunFrames();
}

}  // namespace brindle
