#pragma once

#include <filesystem>

#include "engine/storage/PreferenceStorage.hpp"

namespace brindle {

/// Keeps the preferences in a folder as preferences.json, which is only ever replaced by a rename: killed at
/// any moment, it is the old text or the new one. The folder is locked for as long as this object lives.
class FileStorage final : public PreferenceStorage {
public:
    /// Makes the folder if need be. Throws when it cannot, or when another copy of the game is using it.
    explicit FileStorage(std::filesystem::path folder);

    std::optional<std::string> Read() override;
    std::optional<std::string> ReadPrevious() override;
    void Write(std::string_view text, bool keepsPrevious) override;
    std::string SetAside() override;

private:
    /// An open file or folder. Throws when it cannot be opened.
    struct Descriptor {
        Descriptor(const std::filesystem::path& path, int flags);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        int number;
    };

    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void WriteSynced(const std::filesystem::path& path, std::string_view text);
    void KeepAsPrevious() const;
    /// A name for an unreadable file that nothing else has.
    std::filesystem::path NextAside() const;
    void MoveFolderAside(const std::filesystem::path& path) const;

    std::filesystem::path _folder;
    std::filesystem::path _current = _folder / "preferences.json";
    std::filesystem::path _previous = _folder / "preferences.previous.json";
    Descriptor _lock;
};

}  // namespace brindle
