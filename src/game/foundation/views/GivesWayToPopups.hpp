#pragma once

#include <vector>

#include "engine/core/Roster.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

class GroupView;

/// Something that rises over the world for a moment and must be read while it does, such as a workshop's
/// "Level up!". It is in `Shown` from the moment it starts until it ends.
class RisingPopup {
public:
    /// Where its pictures and words are on the screen.
    virtual Box2 ScreenBox() const = 0;

    static Roster<RisingPopup>& Shown();

protected:
    ~RisingPopup() = default;
};

/// Fades a piece of the interface while a popup needs the room: while one of its `popups` is shown, which
/// covers it whole, or while a rising popup passes behind it. Nothing of it then peeks out from under a card
/// that covers only part of it on a tall or a squat screen, and what rises can be read through it.
class GivesWayToPopups final : public Element {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool IsInTheWay() const;

    std::vector<Ref<GroupView>> popups;
    /// The alpha while it gives way.
    float faded = 0.3F;
    /// How long a full fade takes; none is at once.
    float seconds = 0.2F;

    Ref<CanvasGroup> _group;
};

}  // namespace brindle
