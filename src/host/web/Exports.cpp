// What the page calls. Positions are in the canvas's pixels, from its top left.

#include <cstdint>
#include <cstdlib>
#include <utility>

#include <emscripten.h>
#include <unistd.h>

#include "engine/content/FileDigests.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "host/web/ContentPack.hpp"
#include "host/web/PageDevices.hpp"
#include "host/web/WebHost.hpp"

namespace brindle {
namespace {

/// The game's start, a share a call, until the game is made.
struct Start {
    explicit Start(std::string_view pack, unsigned seed, bool isDebug)
        : files(Unpack(pack)), check(files), seed(seed), isDebug(isDebug) {}

    ContentFiles files;
    DigestCheck check;
    unsigned seed;
    bool isDebug;
};

/// Each share of the start digests so much of the files: a few shares for all of them, and no long call
/// for a browser to replace its code under (docs/performance.md).
constexpr std::size_t kDigestedAShare = 256 * 1024;

Start* start = nullptr;
/// Never destroyed: the page goes away with it.
WebHost* webHost = nullptr;

template <class Call>
void OrReportFailure(const Call& call) {
    try {
        call();
    } catch (const DamagedFiles& damage) {
        ReportDamage(damage.what());
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    }
}

Vec2 ToScreenUnits(float x, float y) {
    return Vec2(x, static_cast<float>(Screen::Pixels().y) - y) / Screen::PixelsPerUnit();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool OpenGraphics() {
    return WebHost::OpenGraphics();
}

/// Takes over the pack's memory. `Prepare` makes the game.
EMSCRIPTEN_KEEPALIVE void Launch(char* pack, int size, unsigned seed, bool isDebug) {
    OrReportFailure([&] { start = new Start({pack, static_cast<std::size_t>(size)}, seed, isDebug); });
    std::free(pack);
}

/// A share of the start; true once the game is made. A start that failed has said so and is never made.
EMSCRIPTEN_KEEPALIVE bool Prepare(double now) {
    OrReportFailure([&] {
        if (!start || !start->check.DigestSome(kDigestedAShare)) return;
        start->check.Finish();
        webHost = new WebHost(std::move(start->files), start->seed, start->isDebug, now);
        delete std::exchange(start, nullptr);
    });
    return webHost != nullptr;
}

EMSCRIPTEN_KEEPALIVE void Refresh(double now) {
    OrReportFailure([&] { webHost->Refresh(now); });
}

EMSCRIPTEN_KEEPALIVE void SetPaused(bool paused, double now) {
    webHost->SetPaused(paused, now);
}

EMSCRIPTEN_KEEPALIVE void ForgetGraphics() {
    webHost->ForgetGraphics();
}

EMSCRIPTEN_KEEPALIVE void Resize(int width, int height, float left, float bottom, float right, float top) {
    Screen::SetPixels({width, height}, {left, bottom, right, top});
}

EMSCRIPTEN_KEEPALIVE void FeedTouch(int finger, TouchPhase phase, float x, float y) {
    Input::FeedTouch(finger, phase, ToScreenUnits(x, y));
}

EMSCRIPTEN_KEEPALIVE void FeedScroll(float notches, float x, float y) {
    Input::FeedScroll({0, notches}, ToScreenUnits(x, y));
}

EMSCRIPTEN_KEEPALIVE void FeedKey(char key) {
    Input::FeedKey(key);
}

/// The top of the heap, as high as the game's memory has ever been in use, for the bench: the memory itself
/// is reserved at the start.
EMSCRIPTEN_KEEPALIVE std::uintptr_t HeapTop() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // extern "C"

}  // namespace brindle
