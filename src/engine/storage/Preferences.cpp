#include "engine/storage/Preferences.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/FileDigests.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PreferenceStorage.hpp"

namespace brindle {
namespace {

using PreferenceValues = nlohmann::ordered_json;

struct PreferenceState {
    PreferenceStorage* storage = nullptr;
    PreferenceValues values = PreferenceValues::object();
    /// What the device holds, as the last read or write left it.
    std::string stored;
    int writes = 0;
    int holds = 0;
    bool isFlushHeld = false;
    /// An unreadable text could not be moved out of the way, and must not be overwritten.
    bool isBlocked = false;
    /// A value could not be read: see `NoteDamage`.
    bool isDamaged = false;
    /// Only the first failure of a run of them is an error.
    bool isFailing = false;
    std::vector<SaveTrouble> troubles;
    std::vector<SaveTrouble> told;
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

void Report(SaveTrouble trouble) {
    std::vector<SaveTrouble>& troubles = preferences->troubles;
    if (std::find(troubles.begin(), troubles.end(), trouble) == troubles.end()) troubles.push_back(trouble);
}

std::string Dump(const PreferenceValues& values) {
    return values.dump(2, ' ', false, PreferenceValues::error_handler_t::replace) + "\n";
}

/// The stored text's last member: a digest of the values before it. A byte changed in a key's name would
/// otherwise read as a key of its own, and the value that it named as one never saved.
constexpr std::string_view kDigestKey = "preferences-digest";

std::string DigestOf(const std::string& text) {
    return fmt::format("{:08x}", FileDigest(text));
}

/// The text to store: the values' own `text`, as `Dump` gives it, and their digest after them.
std::string Signed(const std::string& text) {
    const std::string digest = fmt::format("\"{}\": \"{}\"", kDigestKey, DigestOf(text));
    // A dump ends in "\n}\n", or is "{}\n" when it holds nothing.
    if (text == "{}\n") return "{\n  " + digest + "\n}\n";
    return text.substr(0, text.size() - 3) + ",\n  " + digest + "\n}\n";
}

/// Takes the digest out of values read, and refuses them if it is not theirs. A text written before digests
/// has none, and is taken as it is.
void CheckDigest(PreferenceValues& values) {
    const auto digest = values.find(std::string(kDigestKey));
    if (digest == values.end()) return;
    const std::string told = digest->is_string() ? digest->get<std::string>() : std::string();
    values.erase(digest);
    if (told != DigestOf(Dump(values)))
        throw std::runtime_error("they do not match the digest written with them");
}

PreferenceValues ParsePreferences(const std::string& text) {
    std::vector<std::string> keys;
    const auto refuseNestingAndTwins = [&keys](int depth, auto event, const PreferenceValues& parsed) {
        if (depth > 1) throw std::runtime_error("they are not one flat JSON object");
        if (event != PreferenceValues::parse_event_t::key) return true;
        const auto& key = parsed.get_ref<const std::string&>();
        // Whichever of two copies the reader kept, the town and its progress could disagree.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            throw std::runtime_error(fmt::format("\"{}\" is written twice", key));
        }
        keys.push_back(key);
        return true;
    };
    try {
        PreferenceValues values = PreferenceValues::parse(text, refuseNestingAndTwins);
        if (!values.is_object()) throw std::runtime_error("they are not a JSON object");
        CheckDigest(values);
        return values;
    } catch (const PreferenceValues::parse_error& failure) {
        // The reader's own message says where, in lines and columns, between its tag and what it last read.
        std::string_view message = failure.what();
        message = message.substr(0, message.find("; last read"));
        const std::size_t where = message.find("at line");
        throw std::runtime_error(
            std::string(where == std::string_view::npos ? message : message.substr(where)));
    }
}

/// The previous copy, when the current one is missing: a kill or a cleaner may have taken it.
std::optional<std::string> ReadInPlaceOfMissing() {
    std::optional<std::string> text = preferences->storage->ReadPrevious();
    if (text) {
        Log::Warning("The stored preferences are missing; the copy before them is used.");
        Report(SaveTrouble::BackupUsed);
    }
    return text;
}

void ReadPreferences() {
    try {
        std::optional<std::string> text = preferences->storage->Read();
        if (!text) text = ReadInPlaceOfMissing();
        if (text) preferences->values = ParsePreferences(*text);
    } catch (const std::exception& failure) {
        return Preferences::FallBack(failure.what());
    }
    preferences->stored = Dump(preferences->values);
}

/// After an unreadable text could not be moved aside: the previous copy, read where it lies.
void ReadPreviousInPlace() {
    try {
        if (const auto text = preferences->storage->ReadPrevious()) {
            preferences->values = ParsePreferences(*text);
            Report(SaveTrouble::BackupUsed);
            return;
        }
    } catch (const std::exception& failure) {
        Log::Warning("The previous preferences cannot be read either ({}).", failure.what());
    }
    Report(SaveTrouble::StartedAfresh);
}

/// Moves an unreadable current text aside, which a write must not cover. False when it cannot yet.
bool TryUnblock() {
    try {
        const std::string name = preferences->storage->SetAside();
        Log::Warning("The unreadable preferences are now kept aside as {}.", name);
        preferences->isBlocked = false;
        return true;
    } catch (const std::exception&) {
        return false;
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
    PreferenceState& state = *preferences;
    state.isFlushHeld = state.holds > 0;
    if (state.isFlushHeld || !state.storage) return true;
    try {
        if (state.isBlocked && !TryUnblock())
            throw std::runtime_error("unreadable preferences are in the way");
        std::string text = Dump(state.values);
        state.storage->Write(Signed(text), state.isDamaged);
        state.stored = std::move(text);
        ++state.writes;
        if (std::exchange(state.isFailing, false)) Log::Info("Progress is being saved again.");
        return true;
    } catch (const std::exception& failure) {
        // Every later write tries again; one error says it, and the player is told once.
        if (!std::exchange(state.isFailing, true)) Log::Error("Progress was not saved: {}", failure.what());
        Report(SaveTrouble::NotSaved);
        return false;
    }
}

bool Preferences::IsChanged() {
    return Dump(preferences->values) != preferences->stored;
}

int Preferences::Writes() {
    return preferences->writes;
}

std::string Preferences::SignedText(std::string_view text) {
    return Signed(Dump(ParsePreferences(std::string(text))));
}

void Preferences::NoteDamage() {
    preferences->isDamaged = true;
    Report(SaveTrouble::ValueReset);
}

bool Preferences::IsDamaged() {
    return preferences->isDamaged;
}

bool Preferences::HasPrevious() {
    try {
        return preferences->storage && preferences->storage->ReadPrevious().has_value();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<SaveTrouble> Preferences::TakeTroubles() {
    std::vector<SaveTrouble> fresh;
    for (const SaveTrouble trouble : std::exchange(preferences->troubles, {})) {
        if (std::find(preferences->told.begin(), preferences->told.end(), trouble) !=
            preferences->told.end()) {
            continue;
        }
        preferences->told.push_back(trouble);
        fresh.push_back(trouble);
    }
    return fresh;
}

void Preferences::FallBack(std::string_view reason) {
    PreferenceState& state = *preferences;
    state.values = PreferenceValues::object();
    // The copy that the launch goes on from was read whole.
    state.isDamaged = false;
    state.troubles.erase(std::remove(state.troubles.begin(), state.troubles.end(), SaveTrouble::ValueReset),
                         state.troubles.end());
    if (!state.storage) return;
    const bool hasPrevious = HasPrevious();
    try {
        const std::string name = state.storage->SetAside();
        Log::Warning("The stored preferences cannot be read ({}) and are kept aside as {}.", reason, name);
    } catch (const std::exception& failure) {
        state.isBlocked = true;
        Log::Error("The stored preferences cannot be read ({}) nor kept aside: {}", reason, failure.what());
        return ReadPreviousInPlace();
    }
    Report(hasPrevious ? SaveTrouble::BackupUsed : SaveTrouble::StartedAfresh);
    ReadPreferences();
}

void Preferences::Open(PreferenceStorage* storage) {
    *preferences = {};
    preferences->storage = storage;
    if (storage) ReadPreferences();
}

}  // namespace brindle
