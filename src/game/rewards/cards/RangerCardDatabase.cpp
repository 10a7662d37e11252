/*
 * Loads, stores and recomputes one ranger's record. Load takes the stored record or the default
 * one, and the Set methods work out the rest from the level and the described base values. A
 * caller that changes the level must call them again, and Save is a separate call.
 */
#include "game/rewards/cards/RangerCardDatabase.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
void RangerCardData::Describe(Fields& fields) {
    fields.Optional("isNew", isNew);
    fields.Optional("isUnlock", isUnlock);
    fields.Optional("isEquipped", isEquipped);
    fields.Optional("level", level);
    fields.Optional("cost", cost);
    fields.Optional("health", health);
    fields.Optional("damage", damage);
    fields.Optional("income", income);
    fields.Optional("skill", skill);
}

void RangerCardData::ListSaved(SavedMembers& members) {
    members.Add("isNew", isNew);
    members.Add("isUnlock", isUnlock);
    members.Add("isEquipped", isEquipped);
    members.Add("level", level);
    members.Add("cost", cost);
    members.Add("health", health);
    members.Add("damage", damage);
    members.Add("income", income);
    members.Add("skill", skill);
}

void RangerCardDatabase::Describe(Fields& fields) {
    CardDatabase::Describe(fields);
    fields.Required("defaultRangerData", defaultRangerData);
    fields.Required("rangerObj", rangerObj);
    fields.Required("rangerIcon", rangerIcon);
    fields.Required("baseDamage", baseDamage);
    fields.Required("baseDamageMultiplier", baseDamageMultiplier);
    fields.Required("rangerHealth", rangerHealth);
    fields.Required("incomePerUpgrade", incomePerUpgrade);
}

void RangerCardDatabase::Save() {
    BrindleSave::Save(rangerData, id);
}

void RangerCardDatabase::Load() {
    rangerData = BrindleSave::Load(id, defaultRangerData);
    // A level outside the range moves to its nearer end, so a stored -5 becomes 0.
    rangerData.level = std::clamp(rangerData.level, 0, kHighestLevel);
}

void RangerCardDatabase::SetUnlock() {
    // The flag is set before the event, so a listener that asks IsUnlocked gets true.
    rangerData.isUnlock = true;
    OnIsUnlocked.Raise();
}

// Income is left out, since SetIncome adds to it on every call and a mere refresh would raise it.
void RangerCardDatabase::SetValues() {
    SetCost();
    SetHealth();
    SetSkill();
    SetDamage();
}

void RangerCardDatabase::SetCost() {
    // Dividing last cuts the fraction only once. A baseDamage of 3 gives 3 * 3 * 5 / 2 = 22 at
    // level 0 and 3 * 4 * 5 / 2 = 30 at level 1.
    const int stars = baseDamage * (rangerData.level + 3) * 5 / 2;
    rangerData.cost = stars;
}

void RangerCardDatabase::SetHealth() {
    rangerData.health = rangerHealth;
}

void RangerCardDatabase::SetIncome() {
    // Builds on the previous income, not on the level: 40 with 15 per upgrade becomes 55, then 70.
    rangerData.income = (BigAmount(rangerData.income) + incomePerUpgrade).ToInt();
}

}  // namespace brindle
