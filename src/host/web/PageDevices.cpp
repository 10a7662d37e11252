/*
 * Carries the game's calls over to JavaScript objects on the page and brings the answers back. The
 * EM_JS functions convert between addresses in the game's memory and JavaScript values, and the
 * C++ below them turns null or false into an empty optional or an exception. Texts from the page
 * are owned by the caller, whereas pictures stay with the page until they are filled into a
 * texture.
 */
#include "host/web/PageDevices.hpp"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <emscripten.h>

// `Module.page` is what main.js hands to the game. A text comes back in memory that the caller frees.
// clang-format off
EM_JS(char*, PageRead, (), {
    const text = Module.page.store.read();
    return text === null ? 0 : allocateUTF8(text);
});
EM_JS(char*, PageReadPrevious, (), {
    const text = Module.page.store.readPrevious();
    return text === null ? 0 : allocateUTF8(text);
});
// The size goes along because a string_view need not end in a zero. The flag arrives as a number,
// and !! makes it a JavaScript boolean.
EM_JS(bool, PageWrite, (const char* text, int size, bool keepsPrevious), {
    return Module.page.store.write(UTF8ToString(text, size), !!keepsPrevious);
});
EM_JS(char*, PageSetAside, (), {
    const name = Module.page.store.setAside();
    return name === null ? 0 : allocateUTF8(name);
});
// HEAP32 counts in ints of four bytes, so the address is divided by 4: address 4096 is index 1024.
// Array.from copies the numbers, so the page keeps no view into the game's memory.
EM_JS(void, PageVibrate, (const int* pattern, int count), {
    Module.page.vibrate(Array.from(HEAP32.subarray(pattern / 4, pattern / 4 + count)));
});
EM_JS(void, PageKeepAwake, (bool isWanted), { Module.page.wakeLock.setWanted(!!isWanted); });
EM_JS(void, PageFail, (const char* reason), { Module.page.fail(UTF8ToString(reason)); });
EM_JS(void, PageDamaged, (const char* damage), { Module.page.damaged(UTF8ToString(damage)); });
// Writes two ints, width and then height, so `size` must point to room for both. It is left
// untouched when the page has no such picture.
EM_JS(bool, PagePictureSize, (const char* path, int* size), {
    const picture = Module.page.pictures.get(UTF8ToString(path));
    if (!picture) return false;
    HEAP32.set([picture.naturalWidth, picture.naturalHeight], size / 4);
    return true;
});
// The colours as the file has them: premultiplied by the bake, and never again, nor turned to another colour space.
EM_JS(void, PageFillPicture, (const char* path), {
    const name = UTF8ToString(path);
    const picture = Module.page.pictures.get(name);
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, 0, 0, GLctx.RGBA, GLctx.UNSIGNED_BYTE, picture);
    URL.revokeObjectURL(picture.src);
    Module.page.pictures.delete(name);
});
// clang-format on

namespace brindle {
namespace {

std::optional<std::string> TakePageText(char* text) {
    // Owned before the string is made, so the memory is freed even if that throws. Null means
    // there is no text, while an empty text still counts as one.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

}  // namespace

std::optional<std::string> PageStorage::Read() {
    return TakePageText(PageRead());
}

std::optional<std::string> PageStorage::ReadPrevious() {
    return TakePageText(PageReadPrevious());
}

void PageStorage::Write(std::string_view text, bool keepsPrevious) {
    if (!PageWrite(text.data(), static_cast<int>(text.size()), keepsPrevious)) {
        throw std::runtime_error("the browser's storage is full, switched off or in use by another tab");
    }
}

std::string PageStorage::SetAside() {
    std::optional<std::string> name = TakePageText(PageSetAside());
    if (!name) throw std::runtime_error("the browser's storage is full");
    return *name;
}

void PageVibrator::Vibrate(VibrationPattern pattern) {
    PageVibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void KeepScreenAwake(bool isWanted) {
    PageKeepAwake(isWanted);
}

void ReportFailure(const char* reason) {
    PageFail(reason);
}

void ReportDamage(const char* damage) {
    PageDamaged(damage);
}

PictureDecoder PagePictures() {
    return [](std::string_view path) -> std::optional<DecodedPicture> {
        const std::string name(path);
        glm::ivec2 size(0);
        // The address of x serves for both numbers, as y lies right behind it in the vector.
        if (!PagePictureSize(name.c_str(), &size.x)) return std::nullopt;
        // The fill holds its own copy of the name, since the path is only a view and may be gone
        // by then. It writes into whichever 2D texture is bound when it is called, which must
        // already have room for the picture. It works once: afterwards the page has dropped the
        // picture, and asking for that path gives nothing.
        return DecodedPicture{.size = size, .fill = [name] { PageFillPicture(name.c_str()); }};
    };
}

}  // namespace brindle
