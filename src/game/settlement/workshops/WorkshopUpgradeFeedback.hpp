#pragma once

#include "engine/core/Roster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

class PoolManager;

/// A pooled icon with a text that rises from a point of the town, then returns to its pool.
class WorkshopUpgradeFeedback final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnEnable() override { Shown().Join(_seat, *this); }
    void OnDisable() override { _seat.Leave(); }
    void AfterFrame() override { KeepOnScreen(); }

    void Init(Sprite upgradeIcon, std::string_view text);
    /// Where its icon and text are on the screen.
    Box2 ScreenBox() const;

    /// Those on their way up now.
    static Roster<WorkshopUpgradeFeedback>& Shown();

private:
    Routine Anim();
    /// Slides its tag in from the screen's side, so that none of its words are cut off at the edge.
    void KeepOnScreen() const;
    Rect& Tag() const { return Rect::Of(*upgradeText->Self().Parent()); }

    Ref<Image> icon;
    Ref<Text> upgradeText;

    Roster<WorkshopUpgradeFeedback>::Seat _seat;
};

/// What such a popup shows for one kind of gain.
struct WorkshopUpgradeData {
    Sprite upgradeIcon;
    std::string upgradeText;

    void Describe(Fields& fields);
    void ShowAt(PoolManager& poolManager, Vec3 position) const;
};

}  // namespace brindle
