/*
 * Finds the checkout from the running program's own path, loads its content and baked art into one
 * set of files keyed by relative path, and has the digests checked before anything is handed out.
 * Writing goes straight to the content folder of the same checkout.
 */
#include "host/native/GameFiles.hpp"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/FileDigests.hpp"

namespace brindle {
namespace {

void ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::error_code error;
    bytes.resize(std::filesystem::file_size(file, error));
    // A read that gets fewer bytes than the size taken just before fails the stream, so a file
    // that shrank in between is reported too.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw DamagedFiles(fmt::format("{}: cannot be read", file.string()));
    }
}

/// Leaves out what the build keeps for itself beside the files, such as the digests.
void ReadFolder(const std::filesystem::path& folder, const std::string& prefix, ContentFiles& files) {
    if (!is_directory(folder)) throw DamagedFiles(fmt::format("{}: expected a folder", folder.string()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        // The key is the prefix and the path below the folder, with forward slashes:
        // build/art/sounds/click.ogg becomes art/sounds/click.ogg.
        ReadFile(entry.path(), files[prefix + entry.path().lexically_relative(folder).generic_string()]);
    }
}

/// Every program is built to build/<preset>/.
std::filesystem::path Checkout() {
    // From /game/build/debug/tool the three steps drop tool, debug and build, leaving /game,
    // whatever the working directory is.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

}  // namespace

ContentFiles ReadGameFiles() {
    ContentFiles files;
    ReadFolder(Checkout() / "content", "", files);
    ReadFolder(Checkout() / "build/art", "art/", files);
    const std::filesystem::path digests = Checkout() / "build/art" / kDigestsFile;
    if (exists(digests)) ReadFile(digests, files[std::string(kDigestsFile)]);
    CheckAgainstDigests(files);
    return files;
}

void WriteContentFile(std::string_view path, std::string_view text) {
    // The flush brings a failed write to light here; the destructor would close the file without a
    // word.
    if (!(std::ofstream(Checkout() / "content" / path, std::ios::binary) << text << std::flush)) {
        throw ContentError(fmt::format("{}: cannot be written", path));
    }
}

}  // namespace brindle
