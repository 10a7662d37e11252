#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace brindle {

/// A clip's samples, mono and 16-bit, handed over a part at a time, so that a long one need not be decoded in
/// one go.
class ClipStream {
public:
    virtual ~ClipStream() = default;

    /// Copies the next samples into `into`, as many as are ready and fit: none while the clip is still being
    /// decoded elsewhere.
    virtual std::size_t Read(std::span<short> into) = 0;
    /// Every sample has been read, or the clip could not be decoded.
    virtual bool IsEnded() const = 0;
    /// Samples a second, once known; 0 for a clip that is not mono Vorbis.
    virtual int Rate() const = 0;
    /// How many samples the clip has, once known, so that room is made for them at once; otherwise 0.
    virtual std::size_t Length() const = 0;
};

/// Decodes the file's bytes, which must outlive it, as it is read.
std::unique_ptr<ClipStream> OpenVorbis(std::string_view bytes);

}  // namespace brindle
