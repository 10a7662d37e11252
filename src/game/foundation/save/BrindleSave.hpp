#pragma once

#include "game/foundation/save/SaveCodec.hpp"
#include "game/foundation/save/SaveSystem.hpp"

namespace brindle {

/// Saves and loads one typed value under one key: a flag, a number, a text, an amount, a date-time, an
/// enumeration, a record with `ListSaved`, or a list or optional of these.
class BrindleSave {
public:
    /// In memory only, and cheap enough for every frame; it reaches the device with the next flush.
    template <class T>
    static void Save(const T& data, std::string_view id) {
        _scratch.clear();
        SaveWriter writer(_scratch);
        Encode(writer, data);
        SaveSystem::DataSave(_scratch, id);
    }

    /// The default when the key is absent, and also, with a warning, when its value cannot be decoded.
    template <class T>
    static T Load(std::string_view id, T defaultData) {
        const std::string* text = SaveSystem::Load(id);
        if (!text) return defaultData;
        T data{};
        if (const NodePtr node = Parse(*text); node && Decode(*node, data)) return data;
        WarnOfUndecodable(id);
        return defaultData;
    }

    /// Stores the default and writes the whole save to the device.
    template <class T>
    static void Clear(std::string_view id, const T& defaultValue) {
        Save(defaultValue, id);
        SaveSystem::Save();
    }

    /// Null for a text that is not JSON.
    static NodePtr Parse(std::string_view text);

private:
    static void WarnOfUndecodable(std::string_view id);

    static inline std::string _scratch;
};

/// Somewhere to keep values of one type.
template <class T>
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    virtual void Save(std::string_view key, const T& value) = 0;
    virtual T Load(std::string_view key, T defaultValue) = 0;
};

template <class T>
class BrindleSaveSystem final : public ISaveSystem<T> {
public:
    void Save(std::string_view key, const T& value) override { BrindleSave::Save(value, key); }
    T Load(std::string_view key, T defaultValue) override {
        return BrindleSave::Load(key, std::move(defaultValue));
    }
};

}  // namespace brindle
