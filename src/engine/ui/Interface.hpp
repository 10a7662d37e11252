#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Screen.hpp"

namespace brindle {

class Object;
class QuadList;

/// All canvases together, as the application, the renderer and the playtest driver meet them. Points and
/// boxes are in screen units.
class Interface {
public:
    /// What a touch would meet.
    struct Hit {
        /// The topmost element that takes touches there; null when the touch goes to the world.
        Object* object = nullptr;
        /// The object at or above it whose handlers would hear the press, if any.
        Object* receiver = nullptr;
        /// No group above it is disarmed.
        bool isInteractable = false;
    };

    struct VisibleText {
        Object* object;
        std::string text;
        Box2 box;
    };

    struct Target {
        Object* object;
        Box2 box;
    };

    /// The screen's size or safe area has changed.
    static inline Event<> OnScreenChanged;

    static Hit Raycast(Vec2 point);
    /// The same for many points at once, for the cost of looking through the interface once.
    static std::vector<Hit> Raycast(std::span<const Vec2> points);
    /// Whether a touch where the pointer is, or was last, would stay on the interface.
    static bool IsPointerOverUI();

    /// The texts that are drawn on the screen, tags stripped, in the order of drawing.
    static std::vector<VisibleText> VisibleTexts();
    /// What would answer a tap in the middle of its box, which is the part of it that shows.
    static std::vector<Target> Targets();
    /// Active, on a live canvas and not faded or scaled away; it may yet be scrolled or panned out of sight.
    static bool IsShown(Object& object);

    /// For the application, at launch: from now on the interface hears the pointer.
    static void Open();
    /// For the application, at the end of a frame: follows the screen and runs the layouts.
    static void Settle();
    /// For the renderer: adds all that shows, world canvases first.
    static void Paint(QuadList& quads);
};

}  // namespace brindle
