#pragma once

#include <cstdint>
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

/// Takes the list out of the files and checks them against it. Throws `DamagedFiles`.
void CheckAgainstDigests(ContentFiles& files);

}  // namespace brindle
