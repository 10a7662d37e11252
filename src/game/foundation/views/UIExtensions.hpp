#pragma once

namespace brindle {

/// The interface's questions that the game's world controls ask before they take a touch.
class UIExtensions {
public:
    /// Whether the finger, or the pointer, is over an element of the interface that takes touches.
    static bool IsPointerOverUI();
};

}  // namespace brindle
