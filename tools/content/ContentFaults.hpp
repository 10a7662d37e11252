#pragma once

#include <string>
#include <vector>

namespace brindle {

/// Whatever is wrong with the loaded content, a stored offer list that is not what the generator makes
/// included. It needs a running application.
std::vector<std::string> ContentFaults();

}  // namespace brindle
