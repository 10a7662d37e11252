/*
 * Binds the workshops' tuning to its content fields, from the whole database down to one kind of
 * workshop, and answers two lookups on a town's list. Both lookups scan the list from the front,
 * so the first match wins if a kind is listed twice.
 */
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void WorkshopUpgrade::Describe(Fields& fields) {
    fields.Required("workshopType", workshopType);
    fields.Required("baseValue", baseValue);
    fields.Required("factor", factor);
    fields.Required("maxLevel", maxLevel);
}

void WorkshopAutoUpgrade::Describe(Fields& fields) {
    fields.Required("baseValueCost", baseValueCost);
    fields.Required("factorCost", factorCost);
    fields.Required("maxLevel", maxLevel);
    fields.Required("slotPrizes", slotPrizes);
}

void LevelUpgradeData::Describe(Fields& fields) {
    fields.Required("levelName", levelName);
    fields.Required("baseOpenCost", baseOpenCost);
    fields.Required("autoUpgrade", autoUpgrade);
    fields.Required("workshopUpgrade", workshopUpgrade);
}

WorkshopUpgrade LevelUpgradeData::GetWorkshopUpgrade(WorkshopType type) const {
    for (const WorkshopUpgrade& upgrade : workshopUpgrade) {
        if (upgrade.workshopType == type) return upgrade;
    }
    return {};
}

int LevelUpgradeData::VillagerLimit() const {
    for (const WorkshopUpgrade& entry : workshopUpgrade) {
        const WorkshopType type = entry.workshopType;
        // Either kind of radio decides the limit: with a `maxLevel` of 4 the town may have 5
        // villagers.
        if (type == WorkshopType::Radio || type == WorkshopType::FrontRadio) return entry.maxLevel + 1;
    }
    // A town that tunes no radio still gets one villager.
    return 1;
}

void WorkshopUpgradeDatabase::Describe(Fields& fields) {
    fields.Required("levelUpgrade", levelUpgrade);
}

}  // namespace brindle
