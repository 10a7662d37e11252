#include "engine/content/FileDigests.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>

#include <fmt/format.h>

namespace brindle {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;
constexpr std::size_t kDigestDigits = 8;
constexpr int kHexadecimal = 16;

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1) != 0 ? kPolynomial : 0);
        table[index] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

struct Listed {
    std::string_view path;
    std::uint32_t digest = 0;
};

/// A line as the build writes it, or nothing.
std::optional<Listed> ReadLine(std::string_view line) {
    if (line.size() <= kDigestDigits + 1 || line[kDigestDigits] != ' ') return std::nullopt;
    Listed listed{line.substr(kDigestDigits + 1)};
    const char* end = line.data() + kDigestDigits;
    const auto [stop, error] = std::from_chars(line.data(), end, listed.digest, kHexadecimal);
    if (error != std::errc() || stop != end) return std::nullopt;
    return listed;
}

}  // namespace

std::uint32_t FileDigest(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::string> FindDamage(const ContentFiles& files, std::string_view digests) {
    std::vector<std::string> damage;
    std::set<std::string_view> listed;
    for (int number = 1; !digests.empty(); ++number) {
        const std::size_t end = std::min(digests.find('\n'), digests.size());
        const std::string_view line = digests.substr(0, end);
        digests.remove_prefix(std::min(end + 1, digests.size()));
        const std::optional<Listed> entry = ReadLine(line);
        if (!entry) {
            damage.push_back(fmt::format("{}: line {} cannot be read", kDigestsFile, number));
            continue;
        }
        listed.insert(entry->path);
        const auto file = files.find(entry->path);
        if (file == files.end()) {
            damage.push_back(fmt::format("{}: missing", entry->path));
        } else if (FileDigest(file->second) != entry->digest) {
            damage.push_back(fmt::format("{}: changed since the build", entry->path));
        }
    }
    if (listed.empty()) damage.push_back(fmt::format("{}: lists no files", kDigestsFile));
    for (const auto& [path, bytes] : files) {
        if (!listed.contains(path)) damage.push_back(fmt::format("{}: not made by the build", path));
    }
    return damage;
}

void CheckAgainstDigests(ContentFiles& files) {
    const auto list = files.find(kDigestsFile);
    if (list == files.end()) throw DamagedFiles(fmt::format("{}: missing", kDigestsFile));
    const std::string digests = std::move(list->second);
    files.erase(list);
    const std::vector<std::string> damage = FindDamage(files, digests);
    if (!damage.empty()) throw DamagedFiles(fmt::format("{}", fmt::join(damage, "\n")));
}

}  // namespace brindle
