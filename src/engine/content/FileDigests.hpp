#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.hpp"
#include "engine/content/ContentError.hpp"

namespace brindle {

/// The list that the build writes of every file it ships: a line for each, with the file's digest in eight
/// hexadecimal digits, a space and its path. It travels with the files under this name.
inline constexpr std::string_view kDigestsFile = ".digests";

/// The files are not as the build wrote them: a decoder handed such bytes could read past their end. Its
/// text names each file and what is wrong with it, one a line.
class DamagedFiles : public ContentError {
public:
    using ContentError::ContentError;
};

/// CRC-32, as zlib computes it: a byte changed, or a run of up to 32 bits, always changes it.
std::uint32_t FileDigest(std::string_view bytes);

/// Each file that is missing, changed or not on the list, and a line for a list that cannot be read.
std::vector<std::string> FindDamage(const ContentFiles& files, std::string_view digests);
/// The same, with the files' digests worked out already: by path, or from the bytes.
using DigestOf = std::function<std::uint32_t(std::string_view path, std::string_view bytes)>;
std::vector<std::string> FindDamage(const ContentFiles& files, std::string_view digests,
                                    const DigestOf& digestOf);

/// Takes the list out of the files and checks them against it. Throws `DamagedFiles`.
void CheckAgainstDigests(ContentFiles& files);

/// The same check, a share at a time, so that a start need not spend one long call on it.
class DigestCheck {
public:
    /// Takes the list out of the files, which must outlive the check. Throws `DamagedFiles` if there is none.
    explicit DigestCheck(ContentFiles& files);

    /// Digests up to that many more bytes; true once every file has been.
    bool DigestSome(std::size_t bytes);
    /// Throws `DamagedFiles`, once every file has been digested.
    void Finish() const;

private:
    ContentFiles& _files;
    std::string _list;
    ContentFiles::const_iterator _file;
    std::size_t _done = 0;
    std::uint32_t _crc = ~0U;
    std::map<std::string, std::uint32_t, std::less<>> _digests;
};

}  // namespace brindle
