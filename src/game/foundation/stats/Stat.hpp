#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/foundation/stats/StatDefinition.hpp"
#include "game/foundation/stats/StatModifier.hpp"

namespace brindle {

/// A live value: its definition's base, changed by modifiers and held to the capacity. A controller owns it.
class Stat final : public Owner {
public:
    /// Loads what was saved under keys that begin with `uniqueID`.
    Stat(const StatDefinition& definition, std::string uniqueID);

    const StatDefinition& Definition() const { return _definition; }
    float BaseValue() const { return _definition.BaseValue(); }
    float Value() const { return _value; }
    /// Raises nothing, and holds until the next calculation.
    void SetValue(float value) { _value = value; }
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);

    void AddModifier(const StatModifier& modifier);
    /// Each of these two removes all modifiers of that source.
    void RemoveModifier(const Owner& objectSource);
    void RemoveModifier(const IStatSource& statSource);
    /// Removes the first one with that operation and about that magnitude.
    void RemoveModifier(const StatModifier& modifier);

    void CalculateValue();
    void SaveModifiers() const;
    std::vector<StatModifier> GetSaveableModifiers() const;

    Event<> OnValueChanged;

private:
    void Load();
    void ApplyChange();

    const StatDefinition& _definition;
    std::string _uniqueID;
    /// Sorted by operation, and within one by age.
    std::vector<StatModifier> _modifiers;
    float _value = 0;
    int _currentLevel = 0;
};

}  // namespace brindle
