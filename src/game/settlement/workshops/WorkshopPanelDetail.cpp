/*
 * Works out what a workshop's panel offers from the save and the level systems.
 */
#include "game/settlement/workshops/WorkshopPanelDetail.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

constexpr float kShortestCycleSeconds = 2;

}  // namespace

void WorkshopPanelDetail::Describe(Fields& fields) {
    fields.Required("workshopName", workshopName);
    fields.Required("description", description);
    fields.Optional("isUnlock", isUnlock);
}

bool WorkshopPanelDetail::IsUnlock() const {
    // The field counts only while nothing is saved under Id.
    return BrindleSave::Load(Id, isUnlock);
}

void WorkshopPanelDetail::SetIsUnlock(bool value) const {
    BrindleSave::Save(value, Id);
}

float WorkshopPanelDetail::UpgradedTime() const {
    // 15 gives 14, 3 gives 2, and 2 stays 2.
    return time > kShortestCycleSeconds ? time - 1 : time;
}

// Counts the slot levels already reached: {0, 3, 6} at auto level 4 gives 2. A count above five is
// cut to kMostWorkers.
int WorkshopPanelDetail::WorkCapacity() const {
    const std::vector<int>& slotPrizes = workshopAutoUpgrade->slotPrizes;
    const auto isOpen = [this](int level) { return level <= autoLevelSystem->Level(); };
    return std::min(static_cast<int>(std::count_if(slotPrizes.begin(), slotPrizes.end(), isOpen)),
                    kMostWorkers);
}

}  // namespace brindle
