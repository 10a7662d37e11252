#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Screen.hpp"
#include "engine/motion/Tween.hpp"

namespace brindle {

class CanvasGroup;
class Fields;
class Rect;
class Text;

/// A line across the hunt screen that fades in, stays a while and fades out.
class Announcement {
public:
    void Describe(Fields& fields);

    /// Takes the place of whatever it was showing, where the line was laid out.
    void Play(std::string_view line);
    /// Raises the line until its letters stand over a height on the screen, as far as there is room under
    /// what the designer set it under, shrinking it a little where there is not; a line under nothing stays
    /// in its place.
    void KeepOver(float screenY);
    void Clear();
    bool IsVisible() const;
    /// Where its line stands on the screen, shown or not.
    Box2 ScreenBox() const;

private:
    /// Where the letters' ink stands on the screen, and how many screen units a unit of the line is.
    struct Span {
        float bottom = 0;
        float top = 0;
        float scale = 1;
    };

    void GoHome();
    Span InkOnScreen();

    Ref<CanvasGroup> group;
    Ref<Text> text;
    Ref<Rect> under;

    Sequence _fade;
    std::optional<float> _homeY;
};

}  // namespace brindle
