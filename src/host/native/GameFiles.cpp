#include "host/native/GameFiles.hpp"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"

namespace brindle {
namespace {

void ReadFolder(const std::filesystem::path& folder, const std::string& prefix, ContentFiles& files) {
    if (!is_directory(folder)) throw ContentError(fmt::format("{}: expected a folder", folder.string()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string& bytes = files[prefix + entry.path().lexically_relative(folder).generic_string()];
        bytes.resize(entry.file_size());
        if (!std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
            throw ContentError(fmt::format("{}: cannot be read", entry.path().string()));
        }
    }
}

/// Every program is built to build/<preset>/.
std::filesystem::path Checkout() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

}  // namespace

ContentFiles ReadGameFiles() {
    ContentFiles files;
    ReadFolder(Checkout() / "content", "", files);
    ReadFolder(Checkout() / "build/art", "art/", files);
    return files;
}

void WriteContentFile(std::string_view path, std::string_view text) {
    if (!(std::ofstream(Checkout() / "content" / path, std::ios::binary) << text << std::flush)) {
        throw ContentError(fmt::format("{}: cannot be written", path));
    }
}

}  // namespace brindle
