#pragma once

#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Screen.hpp"
#include "engine/motion/Tween.hpp"

namespace brindle {

class CanvasGroup;
class Fields;
class Text;

/// A line across the hunt screen that fades in, stays a while and fades out.
class Announcement {
public:
    void Describe(Fields& fields);

    /// Takes the place of whatever it was showing.
    void Play(std::string_view line);
    void Clear();
    bool IsVisible() const;
    /// Where its line stands on the screen, shown or not.
    Box2 ScreenBox() const;

private:
    Ref<CanvasGroup> group;
    Ref<Text> text;

    Sequence _fade;
};

}  // namespace brindle
