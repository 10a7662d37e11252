#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"

namespace brindle {

/// The player's whole progress: keys with JSON texts, in the order in which they first appeared, kept as one
/// text in the preferences. No key is ever removed. Game code goes through `BrindleSave`.
class SaveSystem {
public:
    static constexpr std::string_view Path = "BrindleKiln";

    /// Reads the stored text; first use does so too. One that cannot be read is kept aside, and the previous
    /// good one is used, or none.
    static void Load();
    /// Writes everything to the device.
    static void Save();
    /// Puts everything into the preferences, in memory.
    static void Compose();

    /// Asks the data manager to write everything at the end of this frame: for what a crash must never undo.
    static void WriteSoon();
    /// Whether a write was asked for since the last call.
    static bool TakeWriteWanted();

    /// Before a write that play made, not the player's leaving: whatever goes with every write stores itself.
    static inline Event<> OnWriting;

    /// In memory only.
    static void DataSave(std::string_view data, std::string_view id);
    /// Null when the key is absent. Valid until the next change.
    static const std::string* Load(std::string_view id);
    /// Every key with its text, in the order of the stored text.
    static void ForEach(const std::function<void(std::string_view key, std::string_view text)>& visit);
};

}  // namespace brindle
