#pragma once

#include "engine/content/Content.hpp"

namespace brindle {

/// Generates every town's offers, and gives the files in which the result is not what is stored, with their
/// new text. It needs a running application, whose offers it changes.
ContentFiles StaleOfferFiles();

}  // namespace brindle
