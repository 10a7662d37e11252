/*
 * Holds a currency's balance and routes its changes after setup through `SetCurrent`, which stores
 * the amount and then raises `OnValueChanged`. The events for a rise or a fall come after that, so
 * their listeners already find the new balance.
 */
#include "game/foundation/currencies/ResourceSO.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void ResourceSO::Describe(Fields& fields) {
    SavableDataContainer::Describe(fields);
    fields.Required("resourceType", resourceType);
    fields.Optional("defaultAmount", defaultAmount);
    fields.Optional("effectBoost", effectBoost);
    fields.Optional("displayName", displayName);
    fields.Optional("savedWhenSpent", savedWhenSpent);
    fields.Optional("resourceSprite", resourceSprite);
    // Must follow the reading of `defaultAmount`; it gives a usable balance until `Load` replaces
    // it.
    _current = defaultAmount;
}

void ResourceSO::Save() {
    BrindleSave::Save(_current, id);
}

void ResourceSO::Load() {
    const BigAmount stored = BrindleSave::Load(id, defaultAmount);
    // Spending checks the balance, so only a damaged save holds a debt.
    if (stored < 0) {
        Log::Warning("The saved balance of {} is below zero; its default is used.", displayName);
        Preferences::NoteDamage();
    }
    SetCurrent(stored < 0 ? defaultAmount : stored);
}

void ResourceSO::SetCurrent(BigAmount amount) {
    _current = amount;
    OnValueChanged.Raise();
}

// With multipliers 2 and 3, an increase of 10 credits 60 but reports 10 to `OnIncrease`.
// `lastAmount` is written between the two events, so listeners of `OnValueChanged` still read the
// previous one.
void ResourceSO::Increase(BigAmount amount) {
    const BigAmount credited = effectBoost ? amount * GetIncomeMultiplier() : amount;
    SetCurrent(_current + credited);
    if (effectBoost) lastAmount = credited;
    OnIncrease.Raise(amount);
}

void ResourceSO::Increase_WithoutBoost(BigAmount amount) {
    SetCurrent(_current + amount);
    OnIncrease.Raise(amount);
}

void ResourceSO::Decrease(BigAmount amount) {
    SetCurrent(_current - amount);
    OnDecrease.Raise(amount);
    if (savedWhenSpent) SaveSystem::WriteSoon();
}

// A balance equal to the amount is enough and ends at zero.
bool ResourceSO::Spend(BigAmount amount) {
    if (!CanAfford(amount)) return false;
    Decrease(amount);
    return true;
}

// Multipliers compound: 2 and 3 give 6, not 5. With none the result is 1.
int ResourceSO::GetIncomeMultiplier() const {
    BigAmount product = 1;
    for (const int multiplier : _incomeMultipliers) product *= multiplier;
    return product.ToInt();
}

void ResourceSO::AddMultiplier(int value) {
    _incomeMultipliers.push_back(value);
    OnMultiplierChanged.Raise();
}

// Takes out one match, so a value added twice must be removed twice. The event is raised even when
// nothing matched.
void ResourceSO::RemoveMultiplier(int value) {
    const auto found = std::find(_incomeMultipliers.begin(), _incomeMultipliers.end(), value);
    if (found != _incomeMultipliers.end()) _incomeMultipliers.erase(found);
    OnMultiplierChanged.Raise();
}

void ResourceSO::ClearMultiplier() {
    _incomeMultipliers.clear();
    OnMultiplierChanged.Raise();
}

}  // namespace brindle
