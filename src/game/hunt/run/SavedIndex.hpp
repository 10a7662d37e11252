#pragma once

#include <string_view>

namespace brindle {

/// A saved place in a list of that length; 0 when missing. One outside the list is brought into range, with a
/// warning.
int LoadSavedIndex(std::string_view key, std::size_t count);

}  // namespace brindle
