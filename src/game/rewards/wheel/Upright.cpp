/*
 * Undoes the parent's rotation after the frame's movement, which leaves the object unrotated in
 * the world.
 */
#include "game/rewards/wheel/Upright.hpp"

#include "engine/scene/Object.hpp"

namespace brindle {

void Upright::AfterFrame() {
    const Object* parent = Self().Parent();
    Self().SetLocalRotation(parent ? glm::inverse(parent->Rotation()) : kNoRotation);
}

}  // namespace brindle
