#pragma once

#include <string>

namespace brindle {

/// A new random GUID, in its hyphenated lower-case form.
std::string NewGuid();

}  // namespace brindle
