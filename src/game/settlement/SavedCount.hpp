#pragma once

#include <string_view>

namespace brindle {

/// A saved count of things that a town re-creates when it starts, held to what its content allows: a
/// damaged save can hold any number, and a launch that made two thousand million servers would never end.
/// Logs when it had to hold it.
int HeldSavedCount(std::string_view what, int saved, int most);

}  // namespace brindle
