#pragma once

#include <functional>

#include "engine/ui/Button.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// Dims the screen, and takes its touches, but for a hole over the control to tap.
class TutorialMask final : public GroupView {
public:
    void Describe(Fields& fields) override;

    /// Puts the hole there, and replaces what a tap on it does.
    void SetMask(Vec2 position, Vec2 size, const Owner& owner, std::function<void()> onMaskClick) const;

    const Button& Hole() const { return *button; }

    /// Whether the player could use the control if the mask were not there.
    bool CouldBeTapped(Button& control) const;

private:
    /// Covers the hole, whose rectangle is its own.
    Ref<Button> button;
};

}  // namespace brindle
