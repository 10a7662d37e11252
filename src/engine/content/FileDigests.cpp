/*
 * Checks shipped files against the build's list of CRC-32 digests. Every digest comes from one
 * routine that carries a raw, uncomplemented remainder forward, so it makes no difference whether
 * a file is digested in one go or in shares. The staged check first takes the list out of the
 * files, then digests them in map order, and last compares the stored results through the same
 * search for damage that serves a direct check. Those three stages must run in that order, and the
 * files must not change between them.
 */
#include "engine/content/FileDigests.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <set>

#include <fmt/format.h>

namespace brindle {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;
constexpr std::size_t kDigestDigits = 8;
constexpr int kHexadecimal = 16;

/// Eight bytes a step: table `k` moves a byte's share of the remainder on by `k` bytes.
constexpr std::size_t kBytesAStep = 8;
using Tables = std::array<std::array<std::uint32_t, 256>, kBytesAStep>;

// Table 0 holds the remainder of each single byte. Each later table pushes the entry before it
// through one more zero byte, so table 7 answers for a byte with seven more behind it.
Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t index = 0; index < 256; ++index) {
        std::uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1) != 0 ? kPolynomial : 0);
        tables[0][index] = value;
    }
    for (std::size_t table = 1; table < kBytesAStep; ++table) {
        for (std::size_t index = 0; index < 256; ++index) {
            const std::uint32_t before = tables[table - 1][index];
            tables[table][index] = (before >> 8) ^ tables[0][before & 0xFFU];
        }
    }
    return tables;
}

/// Made at the first digest rather than shipped in the program, where they would be 8 kB that no download
/// can compress.
const Tables& TheTables() {
    static const Tables tables = MakeTables();
    return tables;
}

// Goes through `unsigned char` because a plain `char` may be signed: 0x80 would widen to
// 0xFFFFFF80 and index far outside a table.
std::uint32_t ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// Goes on with a digest over more bytes. A step of eight bytes rather than one keeps the loop short, which
/// matters where a browser replaces long-running code under it.
std::uint32_t Continue(std::uint32_t crc, std::string_view bytes) {
    const Tables& tables = TheTables();
    std::size_t at = 0;
    for (; at + kBytesAStep <= bytes.size(); at += kBytesAStep) {
        const std::uint32_t low = crc ^ (ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8U |
                                         ByteAt(bytes, at + 2) << 16U | ByteAt(bytes, at + 3) << 24U);
        // The first byte of the step has seven after it and so uses table 7, the last has none and
        // uses table 0. The old remainder is four bytes wide, which is why it is mixed into the
        // first four only.
        crc = tables[7][low & 0xFFU] ^ tables[6][(low >> 8U) & 0xFFU] ^ tables[5][(low >> 16U) & 0xFFU] ^
              tables[4][low >> 24U] ^ tables[3][ByteAt(bytes, at + 4)] ^ tables[2][ByteAt(bytes, at + 5)] ^
              tables[1][ByteAt(bytes, at + 6)] ^ tables[0][ByteAt(bytes, at + 7)];
    }
    for (; at < bytes.size(); ++at) crc = tables[0][(crc ^ ByteAt(bytes, at)) & 0xFFU] ^ (crc >> 8U);
    return crc;
}

// The path is a view into the list's text, which must outlive it.
struct Listed {
    std::string_view path;
    std::uint32_t digest = 0;
};

/// A line as the build writes it, or nothing.
std::optional<Listed> ReadLine(std::string_view line) {
    // Asks for at least one character of path, so a digest and a space alone are refused. The
    // length is tested first, which keeps the look at the ninth character in range.
    if (line.size() <= kDigestDigits + 1 || line[kDigestDigits] != ' ') return std::nullopt;
    Listed listed{line.substr(kDigestDigits + 1)};
    const char* end = line.data() + kDigestDigits;
    const auto [stop, error] = std::from_chars(line.data(), end, listed.digest, kHexadecimal);
    // Parsing stops without an error at the first character that is no digit, so "12zz5678" is
    // caught only by where it stopped.
    if (error != std::errc() || stop != end) return std::nullopt;
    return listed;
}

}  // namespace

std::uint32_t FileDigest(std::string_view bytes) {
    return ~Continue(~0U, bytes);
}

std::vector<std::string> FindDamage(const ContentFiles& files, std::string_view digests) {
    return FindDamage(files, digests,
                      [](std::string_view, std::string_view bytes) { return FileDigest(bytes); });
}

// Goes through the list first and the files second: the first pass finds what is missing or
// changed, the second what the list never named. `digestOf` is asked only about paths that are
// among the files.
std::vector<std::string> FindDamage(const ContentFiles& files, std::string_view digests,
                                    const DigestOf& digestOf) {
    std::vector<std::string> damage;
    std::set<std::string_view> listed;
    for (int number = 1; !digests.empty(); ++number) {
        // Without a line break `find` gives the largest `size_t`, which `min` turns into the rest
        // of the text. A break at the very end leaves nothing behind it and so makes no extra
        // line, but an empty line in between counts as unreadable.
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
        } else if (digestOf(file->first, file->second) != entry->digest) {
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
    DigestCheck check(files);
    while (!check.DigestSome(std::numeric_limits<std::size_t>::max())) {
    }
    check.Finish();
}

// The text is moved out before its entry is erased, and the iterator is taken only afterwards, as
// the first entry could have been the list itself.
DigestCheck::DigestCheck(ContentFiles& files) : _files(files) {
    const auto list = files.find(kDigestsFile);
    if (list == files.end()) throw DamagedFiles(fmt::format("{}: missing", kDigestsFile));
    _list = std::move(list->second);
    files.erase(list);
    _file = _files.begin();
}

// With a 10-byte file and shares of 4, two calls leave `_done` at 4 and 8; the third takes the
// last 2 bytes, stores the digest and spends the other 2 on the next file. An empty file gets
// digest 0 without using any of the share. A share of 0 makes no progress.
bool DigestCheck::DigestSome(std::size_t bytes) {
    while (_file != _files.end() && bytes > 0) {
        const std::string_view rest = std::string_view(_file->second).substr(_done);
        const std::size_t share = std::min(rest.size(), bytes);
        _crc = Continue(_crc, rest.substr(0, share));
        _done += share;
        bytes -= share;
        if (_done < _file->second.size()) break;
        _digests.emplace(_file->first, ~_crc);
        _crc = ~0U;
        _done = 0;
        ++_file;
    }
    return _file == _files.end();
}

// The stored digest is looked up without a check that it is there, so this may be called only
// after `DigestSome` has returned true.
void DigestCheck::Finish() const {
    const std::vector<std::string> damage = FindDamage(
        _files, _list, [&](std::string_view path, std::string_view) { return _digests.find(path)->second; });
    if (!damage.empty()) throw DamagedFiles(fmt::format("{}", fmt::join(damage, "\n")));
}

}  // namespace brindle
