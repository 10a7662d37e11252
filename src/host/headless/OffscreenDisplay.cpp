/*
 * Draws with OpenGL ES 3 through EGL without a window, into a surface the size of `Screen`, and
 * reads the result back as a bitmap that can be saved as a PNG. Displays on the same thread share
 * one context.
 */
#include "host/headless/OffscreenDisplay.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include "engine/core/Screen.hpp"

namespace brindle {
namespace {

/// Far more than the largest town's meshes take to build.
constexpr int kMostFramesForAPicture = 100;

/// Made once and never released: the driver does not come back cleanly from being shut down.
void OpenSharedContext() {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    constexpr EGLint kVersion3[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Stops at the first step that fails, and a null context then leads to the exception below.
    const bool isReady = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context =
        isReady ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3) : nullptr;
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("OpenGL ES 3 is not available, so nothing can be drawn");
}

}  // namespace

OffscreenDisplay::OffscreenDisplay() {
    OpenSharedContext();
}

DrawStats OffscreenDisplay::Draw() {
    // A change of `Screen` between two draws replaces the surface, so the picture has the size
    // that is current.
    if (!_surface || _surface->Target().pixels != Screen::Pixels()) _surface.emplace(Screen::Pixels());
    _renderer.Draw(_surface->Target().framebuffer);
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
    return _renderer.Stats();
}

Bitmap OffscreenDisplay::Capture() {
    // A picture shows every model, though a new scene's meshes take a few frames to build.
    DrawStats drawn = Draw();
    // Counting the draw above, that makes at most 100; after them the picture is taken even if
    // models are still waiting.
    for (int frame = 1; drawn.waitingModels > 0 && frame < kMostFramesForAPicture; ++frame) drawn = Draw();
    Bitmap bitmap = _surface->Read();
    // Blending can leave any alpha behind, which would show as holes in a saved picture.
    for (glm::u8vec4& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
    // A folder that cannot be made is not an error yet: the stream then fails to open, and the
    // check after encoding throws.
    std::error_code reportedBelow;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedBelow);
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means rows packed without gaps, 4 bytes to a pixel.
    const bool isEncoded =
        stbi_write_png_to_func(write, &stream, bitmap.size.x, bitmap.size.y, 4, bitmap.pixels.data(), 0);
    // Flushed here because the destructor would swallow a failed write, such as on a full disk.
    if (!isEncoded || !stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", file));
}

}  // namespace brindle
