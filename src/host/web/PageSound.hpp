#pragma once

#include "host/common/ClipStream.hpp"

namespace brindle {

/// Decodes a clip with the browser's own decoder, away from the game's frames, by way of the page's sound.js.
/// Where the browser cannot, the game's own decoder does, as the clip is read.
std::unique_ptr<ClipStream> OpenPageSound(std::string_view bytes);

}  // namespace brindle
