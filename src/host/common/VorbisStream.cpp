/*
 * Decodes a clip's Vorbis bytes into mono 16-bit samples, as many at a time as the caller asks
 * for. The open decoder is the stream's whole state: once its handle is null the stream counts as
 * ended, so bytes that fail to open and a clip read to its end look alike.
 */
#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "host/common/ClipStream.hpp"

namespace brindle {
namespace {

class VorbisStream final : public ClipStream {
public:
    // The decoder reads from these bytes in place, so they must outlive the stream.
    explicit VorbisStream(std::string_view bytes) {
        int error = 0;
        _vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &error, nullptr);
        if (!_vorbis) return;
        const stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
        if (info.channels == 1) {
            _rate = static_cast<int>(info.sample_rate);
        } else {
            Close();
        }
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() override { Close(); }

    std::size_t Read(std::span<short> into) override {
        if (!_vorbis) return 0;
        // A clip of 2048 samples read 1024 at a time ends on the third read, which gets 0.
        const int count =
            stb_vorbis_get_samples_short_interleaved(_vorbis, 1, into.data(), static_cast<int>(into.size()));
        // Fewer than were asked for only at the end.
        if (count < static_cast<int>(into.size())) Close();
        return static_cast<std::size_t>(std::max(count, 0));
    }

    bool IsEnded() const override { return !_vorbis; }
    int Rate() const override { return _rate; }
    // Falls to 0 once the stream has ended, so it has to be asked before the last read.
    std::size_t Length() const override { return _vorbis ? stb_vorbis_stream_length_in_samples(_vorbis) : 0; }

private:
    void Close() {
        if (_vorbis) stb_vorbis_close(_vorbis);
        _vorbis = nullptr;
    }

    stb_vorbis* _vorbis = nullptr;
    int _rate = 0;
};

}  // namespace

std::unique_ptr<ClipStream> OpenVorbis(std::string_view bytes) {
    return std::make_unique<VorbisStream>(bytes);
}

}  // namespace brindle
