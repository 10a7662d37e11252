#pragma once

#include <string_view>

#include "engine/content/Content.hpp"

namespace brindle {

/// Reads the one download that holds all content and art: for each file a line with its path, a line with
/// its size, and that many bytes; the last is the list of digests, to check the others against. Throws
/// `DamagedFiles` when it is cut short.
ContentFiles Unpack(std::string_view pack);

}  // namespace brindle
