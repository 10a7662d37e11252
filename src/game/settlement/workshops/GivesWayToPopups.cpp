#include "game/settlement/workshops/GivesWayToPopups.hpp"

#include "engine/ui/Placement.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"

namespace brindle {

bool GivesWayToPopups::IsCovered() const {
    const Box2 own = GetRect().ScreenBox();
    bool isBehind = false;
    WorkshopUpgradeFeedback::Shown().ForEach(
        [&](const WorkshopUpgradeFeedback& popup) { isBehind |= !IsEmpty(Overlap(own, popup.ScreenBox())); });
    return isBehind;
}

}  // namespace brindle
