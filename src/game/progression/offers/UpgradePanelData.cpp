/*
 * Reads an offer from its scene data and keeps its bought flag in the save under the offer's own
 * id, so two offers with the same id would share one flag.
 */
#include "game/progression/offers/UpgradePanelData.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void UpgradePanelData::Describe(Fields& fields) {
    fields.Required("upgradeType", upgradeType);
    fields.Required("finalCost", finalCost);
    fields.Required("title", title);
    fields.Required("description", description);
    fields.Required("upgradeIcon", upgradeIcon);
    fields.Optional("multiplierValue", multiplierValue);
    fields.Required("id", id);
}

bool UpgradePanelData::IsUpgraded() const {
    return BrindleSave::Load(id, false);
}

void UpgradePanelData::SetIsUpgraded(bool isUpgraded) const {
    // Writes the flag and nothing else; neither event is raised here.
    BrindleSave::Save(isUpgraded, id);
}

}  // namespace brindle
