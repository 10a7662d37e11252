#include "engine/storage/Preferences.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PreferenceStorage.hpp"

namespace brindle {
namespace {

using PreferenceValues = nlohmann::ordered_json;

struct PreferenceState {
    PreferenceStorage* storage = nullptr;
    PreferenceValues values = PreferenceValues::object();
    int holds = 0;
    bool isFlushHeld = false;
    /// An unreadable text could not be moved out of the way, and must not be overwritten.
    bool isBlocked = false;
};

LaunchLocal<PreferenceState> preferences;

const PreferenceValues& FindPreference(std::string_view key) {
    static const PreferenceValues kAbsent;
    const auto found = preferences->values.find(std::string(key));
    return found == preferences->values.end() ? kAbsent : *found;
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
    using Limits = std::numeric_limits<Number>;
    const PreferenceValues& value = FindPreference(key);
    if (!value.is_number()) return fallback;
    return static_cast<Number>(std::clamp<double>(value.get<double>(), Limits::lowest(), Limits::max()));
}

PreferenceValues ParsePreferences(const std::string& text) {
    const auto refuseNesting = [](int depth, auto, const auto&) {
        if (depth > 1) throw std::runtime_error("they are not one flat JSON object");
        return true;
    };
    PreferenceValues values = PreferenceValues::parse(text, refuseNesting, false);
    if (!values.is_object()) throw std::runtime_error("they are not a JSON object");
    return values;
}

void ReadPreferences() {
    try {
        if (const auto text = preferences->storage->Read()) preferences->values = ParsePreferences(*text);
    } catch (const std::exception& failure) {
        Preferences::FallBack(failure.what());
    }
}

}  // namespace

Preferences::Hold::Hold() {
    ++preferences->holds;
}

Preferences::Hold::~Hold() {
    if (--preferences->holds == 0 && std::exchange(preferences->isFlushHeld, false)) Flush();
}

bool Preferences::Has(std::string_view key) {
    return !FindPreference(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const PreferenceValues& value = FindPreference(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    preferences->values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return Delete(key);
    preferences->values[std::string(key)] = value;
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    preferences->values[std::string(key)] = std::string(value);
}

void Preferences::Delete(std::string_view key) {
    preferences->values.erase(std::string(key));
}

bool Preferences::Flush() {
    preferences->isFlushHeld = preferences->holds > 0;
    if (preferences->isFlushHeld || !preferences->storage) return true;
    try {
        if (preferences->isBlocked) throw std::runtime_error("unreadable preferences are in the way");
        preferences->storage->Write(
            preferences->values.dump(2, ' ', false, PreferenceValues::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Progress was not saved: {}", failure.what());
        return false;
    }
}

void Preferences::FallBack(std::string_view reason) {
    preferences->values = PreferenceValues::object();
    if (!preferences->storage) return;
    try {
        const std::string name = preferences->storage->SetAside();
        Log::Warning("The stored preferences cannot be read ({}) and are kept aside as {}.", reason, name);
    } catch (const std::exception& failure) {
        preferences->isBlocked = true;
        Log::Error("The stored preferences cannot be read ({}) nor kept aside: {}", reason, failure.what());
        return;
    }
    ReadPreferences();
}

void Preferences::Open(PreferenceStorage* storage) {
    *preferences = {};
    preferences->storage = storage;
    if (storage) ReadPreferences();
}

}  // namespace brindle
