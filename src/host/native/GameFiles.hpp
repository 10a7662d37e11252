#pragma once

#include "engine/content/Content.hpp"

namespace brindle {

/// Reads the content and the baked art from the checkout that this program was built in.
/// Throws `ContentError` when they are not there.
ContentFiles ReadGameFiles();

}  // namespace brindle
