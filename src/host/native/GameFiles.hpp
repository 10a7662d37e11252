#pragma once

#include "engine/content/Content.hpp"

namespace brindle {

/// Reads the content and the baked art from the checkout that this program was built in, and checks them
/// against the digests that the build wrote. Throws `DamagedFiles` when they are not there or not whole.
ContentFiles ReadGameFiles();

/// For the content tool: replaces a file of that checkout's content. Throws when it cannot.
void WriteContentFile(std::string_view path, std::string_view text);

}  // namespace brindle
