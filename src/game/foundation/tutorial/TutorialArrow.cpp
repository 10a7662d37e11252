/*
 * Places an arrow and bobs it on an endless tween until stopping it destroys its object.
 */
#include "game/foundation/tutorial/TutorialArrow.hpp"

#include "engine/motion/Tween.hpp"

namespace brindle {
namespace {

constexpr float kBobSeconds = 0.5F;

}  // namespace

void TutorialArrow::SpawnArrow(Vec3 position, float yOffset) {
    Self().SetPosition(position);
    // From y 2 with an offset of 0.5 it goes to 2.5 and back, half a second each way.
    Tween::Y(*this, position.y + yOffset, kBobSeconds).Eased(Ease::Linear).Endless().Yoyo().Unscaled();
}

void TutorialArrow::StopArrow() {
    SetActive(false);
    Self().Destroy();
}

}  // namespace brindle
