/*
 * Applies the frame rate limit and turns screen sleep off once, at start; changing `targetFps`
 * afterwards does nothing by itself.
 */
#include "game/foundation/startup/GameConfig.hpp"

#include "engine/app/Display.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void GameConfig::Describe(Fields& fields) {
    fields.Optional("targetFps", targetFps);
}

void GameConfig::Start() {
    Display::SetTargetFrameRate(targetFps);
    Display::SetMaySleep(false);
}

}  // namespace brindle
