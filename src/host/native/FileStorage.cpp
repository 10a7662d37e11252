#include "host/native/FileStorage.hpp"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.hpp"

namespace brindle {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadBytes = 16384;

/// The result of a system call, which throws if it failed.
template <class Result>
Result Checked(Result result, const std::filesystem::path& path) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
    return result;
}

const std::filesystem::path& MadeFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    create_directories(folder, failure);
    if (failure) throw std::system_error(failure, "cannot make the save folder " + folder.string());
    return folder;
}

}  // namespace

FileStorage::Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number(Checked(open(path.c_str(), flags | O_CLOEXEC, kFileMode), path)) {}

FileStorage::Descriptor::~Descriptor() {
    close(number);
}

FileStorage::FileStorage(std::filesystem::path folder)
    : _folder(std::move(folder)), _lock(MadeFolder(_folder), O_RDONLY | O_DIRECTORY) {
    // On the folder itself, so that it needs no write and ends with the process, however that ends.
    if (flock(_lock.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("Another copy of the game is already using {}.", _folder.string()));
    }
}

std::optional<std::string> FileStorage::Read() {
    return ReadFile(_current);
}

std::optional<std::string> FileStorage::ReadPrevious() {
    // A folder in its place holds no copy; it is moved out of the way at the next write.
    if (!is_regular_file(_previous)) return {};
    return ReadFile(_previous);
}

std::optional<std::string> FileStorage::ReadFile(const std::filesystem::path& path) {
    if (!exists(path)) return {};
    const Descriptor file(path, O_RDONLY);
    std::string text;
    std::array<char, kReadBytes> buffer;
    while (const ssize_t count = Checked(read(file.number, buffer.data(), buffer.size()), path)) {
        text.append(buffer.data(), count);
    }
    return text;
}

void FileStorage::Write(std::string_view text, bool keepsPrevious) {
    const std::filesystem::path fresh = _folder / "preferences.new";
    MoveFolderAside(fresh);
    MoveFolderAside(_previous);
    try {
        WriteSynced(fresh, text);
        if (!keepsPrevious) KeepAsPrevious();
        rename(fresh, _current);
    } catch (const std::exception&) {
        unlink(fresh.c_str());
        throw;
    }
    Checked(fsync(_lock.number), _folder);
}

void FileStorage::WriteSynced(const std::filesystem::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) text.remove_prefix(Checked(write(file.number, text.data(), text.size()), path));
    Checked(fsync(file.number), path);
}

void FileStorage::KeepAsPrevious() const {
    if (!exists(_current)) return;
    const std::filesystem::path second = _folder / "preferences.old";
    unlink(second.c_str());
    if (link(_current.c_str(), second.c_str()) != 0) copy_file(_current, second);
    rename(second, _previous);
}

std::filesystem::path FileStorage::NextAside() const {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || exists(symlink_status(aside)); ++number) {
        aside = _folder / fmt::format("preferences.unreadable-{}.json", number);
    }
    return aside;
}

void FileStorage::MoveFolderAside(const std::filesystem::path& path) const {
    // Nothing can be written where a folder stands, and what it holds is not ours to delete.
    if (!is_directory(symlink_status(path))) return;
    const std::filesystem::path aside = NextAside();
    rename(path, aside);
    Log::Warning("A folder stood where {} belongs; it is kept aside as {}.", path.filename().string(),
                 aside.string());
}

std::string FileStorage::SetAside() {
    const std::filesystem::path aside = NextAside();
    // A link leaves no moment without a current file, in which a kill would look like a fresh installation.
    if (link(_current.c_str(), aside.c_str()) != 0) rename(_current, aside);
    // After a write that was cut short both are one file, and renaming one to the other would do nothing.
    if (exists(_previous) && !equivalent(_previous, aside)) {
        rename(_previous, _current);
    } else {
        remove(_current);
    }
    return aside.string();
}

}  // namespace brindle
