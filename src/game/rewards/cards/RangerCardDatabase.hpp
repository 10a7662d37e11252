#pragma once

#include "engine/core/BigAmount.hpp"
#include "engine/scene/Template.hpp"
#include "game/rewards/cards/CardDatabase.hpp"

namespace brindle {

class SavedMembers;

struct RangerCardData {
    bool isNew = true;
    bool isUnlock = false;
    bool isEquipped = false;
    int level = 0;
    /// Stars for the next upgrade.
    BigAmount cost;
    int health = 0;
    int damage = 0;
    int income = 0;
    int skill = 0;

    void Describe(Fields& fields);
    void ListSaved(SavedMembers& members);
};

/// One ranger's card, whose name is the ranger's. The garage changes the live record directly.
class RangerCardDatabase final : public CardDatabase {
public:
    RangerCardData rangerData;
    Template rangerObj;

    /// The garage asks the hunt to seat the ranger, or to take off the one with that card's name.
    Event<const Template&> OnEquipRequest;
    Event<const std::string&> OnUnequipRequest;
    /// After either request.
    Event<> OnArrangementRanger;
    Event<> OnIsUnlocked;

    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;

    Sprite Icon() const override { return rangerIcon; }
    bool IsUnlocked() const override { return rangerData.isUnlock; }
    void SetUnlock() override;
    void SetNew() { rangerData.isNew = false; }

    // These bring the record in line with its level.
    void SetValues();
    void SetCost();
    void SetHealth();
    void SetSkill() { rangerData.skill = 1; }
    void SetDamage() { rangerData.damage = baseDamage + rangerData.level * baseDamageMultiplier; }
    void SetIncome();

private:
    RangerCardData defaultRangerData;
    Sprite rangerIcon;
    int baseDamage = 0;
    /// Damage added by each level.
    int baseDamageMultiplier = 0;
    int rangerHealth = 0;
    /// Income added by each level.
    int incomePerUpgrade = 0;
};

}  // namespace brindle
