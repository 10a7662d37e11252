#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace brindle {

/// A shipped picture that the host has decoded itself: its size, and a call that fills the first level of the
/// bound texture with it, once.
struct DecodedPicture {
    glm::ivec2 size{0};
    std::function<void()> fill;
};

/// A host's own decoder for the renderer's pictures, by path: nothing for a picture that it has not decoded,
/// which the renderer then decodes from the file.
using PictureDecoder = std::function<std::optional<DecodedPicture>(std::string_view path)>;

}  // namespace brindle
