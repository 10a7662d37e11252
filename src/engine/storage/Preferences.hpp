#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindle {

class PreferenceStorage;

/// What went wrong with the stored progress in this launch, for the player to be told once.
enum class SaveTrouble {
    /// The current copy could not be read, and the one before it was used.
    BackupUsed,
    /// Nothing stored could be read: a new game.
    StartedAfresh,
    /// A stored value could not be read and is back at its default.
    ValueReset,
    /// A write failed: progress is not being saved for now.
    NotSaved,
};

/// Numbers and texts that outlast the application. Changes are in memory until `Flush`, and reach the device
/// whole or not at all. A value that is absent, or of another type, reads as the fallback.
class Preferences {
public:
    /// While one lives, flushes wait; if any was asked for, the last hold to end makes one write of them.
    class Hold {
    public:
        [[nodiscard]] Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    /// False when the write failed, which is logged as an error; the device then keeps what it had.
    static bool Flush();
    /// Whether anything differs from what the device holds.
    static bool IsChanged();
    /// How many writes reached the device in this launch.
    static int Writes();

    /// Preferences stored as `text` as a write now stores them, with the digest that a launch checks.
    static std::string SignedText(std::string_view text);

    /// For whoever finds a stored value unusable. Until the launch goes on from a whole copy, writes leave
    /// the previous copy as it is, since it may be the last whole one.
    static void NoteDamage();
    static bool IsDamaged();
    /// Whether the device holds a copy from before the current one to go back to.
    static bool HasPrevious();
    /// Each trouble once, the oldest first; none twice in a launch.
    static std::vector<SaveTrouble> TakeTroubles();

    /// For whoever finds what was stored unusable: sets all of it aside, and goes on from the previous
    /// preferences or from none.
    static void FallBack(std::string_view reason);

    /// For the application. The storage must outlive the launch; without one nothing is kept.
    static void Open(PreferenceStorage* storage);
};

}  // namespace brindle
