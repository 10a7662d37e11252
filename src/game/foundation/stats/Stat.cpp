/*
 * Works out a stat's value from its base, its modifiers in order and its capacity, and keeps the
 * level and the saveable modifiers in the save. The constructor loads both and then calculates.
 * Changes to the modifiers end in `ApplyChange`, which recalculates, raises `OnValueChanged` if
 * the value moved, and writes the modifiers back.
 */
#include "game/foundation/stats/Stat.hpp"

#include "engine/core/Math.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

constexpr const char* kStatLevelIdentifier = "_StatLevel";
constexpr const char* kStatModifiers = "_Modifiers";
constexpr float kMagnitudeTolerance = 0.01F;

struct PersistentStatData {
    /// A source does not outlast the launch, so none is ever written.
    struct Source {
        void ListSaved(SavedMembers&) {}
    };

    void ListSaved(SavedMembers& members) {
        // This local is empty when listed and gone on return, so nothing is kept from a saved
        // "source".
        std::optional<Source> source;
        members.Add("Value", value);
        members.Add("Operation", operation);
        members.Add("source", source);
        members.Add("isPercentage", isPercentage);
    }

    float value = 0;
    ModifierOperation operation = ModifierOperation::Multiply;
    bool isPercentage = false;
};

// For a running value of 20 and a base of 10, a Multiply of 50 percent gives 20 * 1.5 = 30. An
// Additive of 50 percent gives 20 + 5 = 25, because its percentage is taken from the base.
// Override drops the running value and returns the magnitude.
float Modified(float value, float baseValue, const StatModifier& modifier) {
    const float magnitude = modifier.Magnitude;
    switch (modifier.OperationType) {
        case ModifierOperation::Multiply:
            return value * (modifier.IsPercentage ? magnitude / 100 + 1 : magnitude);
        case ModifierOperation::Additive:
            return value + (modifier.IsPercentage ? baseValue * magnitude / 100 : magnitude);
        case ModifierOperation::Override:
            break;
    }
    return magnitude;
}

}  // namespace

Stat::Stat(const StatDefinition& definition, std::string uniqueID)
    : _definition(definition), _uniqueID(std::move(uniqueID)) {
    Load();
    CalculateValue();
}

void Stat::Load() {
    SetCurrentLevel(BrindleSave::Load(_uniqueID + kStatLevelIdentifier, _currentLevel));
    // The saved list is fetched once, before the loop; each `AddModifier` then writes the
    // modifiers held so far under the same key.
    for (const auto& saved :
         BrindleSave::Load(_uniqueID + kStatModifiers, std::vector<PersistentStatData>())) {
        AddModifier({saved.value, saved.operation, saved.isPercentage, true});
    }
}

void Stat::SetCurrentLevel(int level) {
    _currentLevel = level;
    BrindleSave::Save(level, _uniqueID + kStatLevelIdentifier);
}

void Stat::AddModifier(const StatModifier& modifier) {
    // Inserting before the first later operation puts a new modifier behind its equals. The order
    // affects the result: from 10, doubling and then adding 5 gives 25, but the other way round
    // gives 30.
    const auto appliesLater = [&](const StatModifier& held) {
        return held.OperationType > modifier.OperationType;
    };
    _modifiers.insert(std::find_if(_modifiers.begin(), _modifiers.end(), appliesLater), modifier);
    ApplyChange();
}

void Stat::RemoveModifier(const Owner& objectSource) {
    std::erase_if(_modifiers, [&](const StatModifier& held) { return held.SourceObject == &objectSource; });
    ApplyChange();
}

void Stat::RemoveModifier(const IStatSource& statSource) {
    std::erase_if(_modifiers, [&](const StatModifier& held) { return held.StatSource == &statSource; });
    ApplyChange();
}

void Stat::RemoveModifier(const StatModifier& modifier) {
    const auto found = std::find_if(_modifiers.begin(), _modifiers.end(), [&](const StatModifier& held) {
        // A magnitude of 1.5 matches a held 1.505 but not 1.52. The percentage flag and the source
        // play no part in the match.
        return held.OperationType == modifier.OperationType &&
               std::abs(held.Magnitude - modifier.Magnitude) < kMagnitudeTolerance;
    });
    if (found == _modifiers.end()) return;
    _modifiers.erase(found);
    ApplyChange();
}

void Stat::ApplyChange() {
    CalculateValue();
    SaveModifiers();
}

void Stat::CalculateValue() {
    float value = BaseValue();
    for (const StatModifier& modifier : _modifiers) value = Modified(value, BaseValue(), modifier);
    if (_definition.Capacity() >= 1) value = std::min(value, static_cast<float>(_definition.Capacity()));
    // A result that is infinite or not a number leaves the old value in place. Otherwise `_value`
    // is set before the event is raised, so handlers that call `Value` read the new one.
    if (!std::isfinite(value) || Approximately(value, _value)) return;
    _value = value;
    OnValueChanged.Raise();
}

void Stat::SaveModifiers() const {
    std::vector<PersistentStatData> saved;
    for (const StatModifier& modifier : GetSaveableModifiers()) {
        saved.push_back({modifier.Magnitude, modifier.OperationType, modifier.IsPercentage});
    }
    BrindleSave::Save(saved, _uniqueID + kStatModifiers);
}

std::vector<StatModifier> Stat::GetSaveableModifiers() const {
    std::vector<StatModifier> saveable = _modifiers;
    std::erase_if(saveable, [](const StatModifier& modifier) { return !modifier.SaveModifier; });
    return saveable;
}

}  // namespace brindle
