#pragma once

#include "engine/core/Ref.hpp"

namespace brindle {

class Fields;
class SavedMembers;
class StatDefinition;

/// In the order in which they apply.
enum class ModifierOperation { Multiply, Additive, Override };

/// Marks what may own modifiers without being in a scene, such as an equipped item.
class IStatSource {
protected:
    ~IStatSource() = default;
};

/// One change to a stat's value. Its source is only ever compared, to take that source's modifiers off again.
struct StatModifier {
    StatModifier(float magnitude, ModifierOperation operationType, bool isPercentage, bool saveModifier)
        : Magnitude(magnitude),
          OperationType(operationType),
          SaveModifier(saveModifier),
          IsPercentage(isPercentage) {}

    StatModifier(const IStatSource& statSource, float magnitude, ModifierOperation operationType,
                 bool isPercentage, bool saveModifier)
        : StatModifier(magnitude, operationType, isPercentage, saveModifier) {
        StatSource = &statSource;
    }

    StatModifier(const Owner& sourceObject, float magnitude, ModifierOperation operationType,
                 bool isPercentage, bool saveModifier)
        : StatModifier(magnitude, operationType, isPercentage, saveModifier) {
        SourceObject = &sourceObject;
    }

    Ref<const Owner> SourceObject;
    const IStatSource* StatSource = nullptr;
    float Magnitude;
    ModifierOperation OperationType;
    bool SaveModifier;
    bool IsPercentage;
};

/// An item's bonus as the designer writes it. The item turns its own copy into a `StatModifier` when
/// equipped.
struct InventoryItemStatModifier {
    struct Persistent {
        void ListSaved(SavedMembers& members);

        float modifyValue = 0;
    };

    void Describe(Fields& fields);
    InventoryItemStatModifier DeepCopy() const { return *this; }

    StatDefinition* statDefinition = nullptr;
    bool isPercentage = false;
    float modifyValue = 0;
    ModifierOperation operationType = ModifierOperation::Multiply;
};

}  // namespace brindle
