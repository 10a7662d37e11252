#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace brindle {

enum class TouchPhase { Began, Moved, Ended, Canceled };

/// One thing that a finger did, in screen units.
struct Touch {
    /// 0 for the pointer, 1 for a second finger.
    int slot = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since this finger's previous report.
    Vec2 delta{0};
};

/// What the player does, in screen units. The host feeds it at any time, and the next frame begins by
/// delivering all of it in order. Two fingers count: the first is the pointer, and so is a mouse.
class Input {
public:
    static constexpr int kSlots = 2;
    /// A finger is never still: it counts as moving only once it is this far from where it came down.
    static constexpr float kSlopRadius = 24;

    /// For the interface, which hears everything first. A wheel's notch away from the player is (0, 1).
    static inline Event<const Touch&> OnTouch;
    static inline Event<Vec2> OnScroll;
    /// For action maps, after each change: true when it was a touch being canceled rather than lifted.
    static inline Event<bool> OnChanged;

    /// Where the finger is, or was last.
    static Vec2 Position(int slot = 0);
    /// The same, but also inside the slop, where `Position` stays on the point where the finger came down.
    static Vec2 FeltPosition(int slot = 0);
    static bool IsPressed(int slot = 0);

    // In this frame.
    static bool WentDown();
    static Vec2 Delta();
    static Vec2 Scroll();
    /// `key` is a capital letter, a digit or a sign. Hotkeys exist only when the host is in debug mode.
    static bool KeyWentDown(char key);

    // For the host. `finger` is any number that tells the fingers on the screen apart.
    static void FeedTouch(int finger, TouchPhase phase, Vec2 position);
    static void FeedScroll(Vec2 notches, Vec2 position);
    static void FeedKey(char key);

    // For the application.
    static void RunFrame();
    /// Cancels the touches that are held, at once, and forgets what was fed since the last frame.
    static void CancelAll();
};

}  // namespace brindle
