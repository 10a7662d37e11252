#pragma once

#include <span>

namespace brindle {

/// `OUT.png [--yaw A,B] [--pitch DEGREES] [--cell PIXELS] PATH...`: draws models, templates and scenes side
/// by side as the town camera sees them, and prints what is in each cell. Throws for a bad argument.
int PreviewContent(std::span<char*> arguments);

}  // namespace brindle
