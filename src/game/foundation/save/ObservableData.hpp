#pragma once

#include "engine/content/Fields.hpp"
#include "engine/core/Event.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// One saved value as an asset. It announces every set and every load, even of the value that it had.
template <class T>
class ObservableData : public SavableDataContainer {
public:
    void Describe(Fields& fields) override {
        SavableDataContainer::Describe(fields);
        fields.Optional("defaultValue", defaultValue);
        _value = defaultValue;
    }

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        OnValueChanged.Raise();
    }

    void Save() override { BrindleSave::Save(_value, id); }
    void Load() override { SetValue(BrindleSave::Load(id, defaultValue)); }

    Event<> OnValueChanged;

private:
    T defaultValue{};
    T _value{};
};

class BoolObservableData final : public ObservableData<bool> {};

}  // namespace brindle
