/*
 * Starts the browser's decoder as soon as a clip is opened and then polls its state by the clip's
 * number. A clip that the page reports as failed switches to OpenVorbis at the next Read, and from
 * then on every question goes to that decoder instead of the page.
 */
#include "host/web/PageSound.hpp"

#include <emscripten.h>

namespace {

// What the page knows of a clip, as sound.js gives it.
enum class PageClip { Decoding, Ready, Ended, Failed };

}  // namespace

// clang-format off
EM_JS(int, PageDecodeClip, (const char* bytes, int size), {
    return Module.page.clips.decode(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, PageClipState, (int clip), { return Module.page.clips.state(clip); });
EM_JS(int, PageClipRate, (int clip), { return Module.page.clips.rate(clip); });
EM_JS(int, PageClipLength, (int clip), { return Module.page.clips.length(clip); });
// HEAP16 counts in shorts, hence the shift by one. The subarray is a view, not a copy, so what the
// page puts there lands directly in `into`.
EM_JS(int, PageReadClip, (int clip, short* into, int most), {
    return Module.page.clips.read(clip, HEAP16.subarray(into >> 1, (into >> 1) + most));
});
EM_JS(void, PageForgetClip, (int clip), { Module.page.clips.forget(clip); });
// clang-format on

namespace brindle {
namespace {

class PageClipStream final : public ClipStream {
public:
    explicit PageClipStream(std::string_view bytes)
        : _bytes(bytes), _clip(PageDecodeClip(bytes.data(), static_cast<int>(bytes.size()))) {}
    // A copy would have the page forget the same clip twice.
    PageClipStream(const PageClipStream&) = delete;
    PageClipStream& operator=(const PageClipStream&) = delete;
    ~PageClipStream() override { PageForgetClip(_clip); }

    std::size_t Read(std::span<short> into) override {
        if (!_ownDecoder && State() == PageClip::Failed) _ownDecoder = OpenVorbis(_bytes);
        if (_ownDecoder) return _ownDecoder->Read(into);
        // Nothing read can mean still decoding as well as finished; IsEnded tells the two apart.
        if (State() != PageClip::Ready) return 0;
        return static_cast<std::size_t>(PageReadClip(_clip, into.data(), static_cast<int>(into.size())));
    }

    bool IsEnded() const override {
        // A failed clip does not count as ended, so a reader that goes on until the end comes back
        // to Read, which opens the other decoder.
        return _ownDecoder ? _ownDecoder->IsEnded() : State() == PageClip::Ended;
    }
    int Rate() const override { return _ownDecoder ? _ownDecoder->Rate() : PageClipRate(_clip); }
    std::size_t Length() const override {
        return _ownDecoder ? _ownDecoder->Length() : static_cast<std::size_t>(PageClipLength(_clip));
    }

private:
    // The page answers with a bare number, so the order of PageClip must match sound.js.
    PageClip State() const { return static_cast<PageClip>(PageClipState(_clip)); }

    // Only a view, which may be needed long after opening if the page fails: the bytes must
    // outlive the stream.
    std::string_view _bytes;
    int _clip;
    std::unique_ptr<ClipStream> _ownDecoder;
};

}  // namespace

std::unique_ptr<ClipStream> OpenPageSound(std::string_view bytes) {
    return std::make_unique<PageClipStream>(bytes);
}

}  // namespace brindle
