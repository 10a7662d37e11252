#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle {

/// Where a host keeps the preferences: the current text, and the one before it. Every operation happens whole
/// or not at all, and throws when it fails. What to do about a failure is decided by `Preferences`.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    /// Nothing on a fresh installation.
    virtual std::optional<std::string> Read() = 0;
    /// The text before the current one, if there is one.
    virtual std::optional<std::string> ReadPrevious() = 0;
    /// Replaces the current text. Unless `keepsPrevious`, the current text first becomes the previous one.
    virtual void Write(std::string_view text, bool keepsPrevious) = 0;
    /// Keeps the current text for good under a name of its own, which it returns. The previous text, if there
    /// is one, takes its place.
    virtual std::string SetAside() = 0;
};

/// Storage that lasts as long as the object does.
struct MemoryStorage final : PreferenceStorage {
    std::optional<std::string> Read() override { return current; }
    std::optional<std::string> ReadPrevious() override { return previous; }
    void Write(std::string_view text, bool keepsPrevious) override;
    std::string SetAside() override;

    std::optional<std::string> current;
    std::optional<std::string> previous;
    std::vector<std::string> setAside;
    int writes = 0;
};

}  // namespace brindle
