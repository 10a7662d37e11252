/*
 * Turns a figure as the player drags sideways. Each frame compares the pointer with its last
 * place, which is remembered only during a drag that began on the picture.
 */
#include "game/rewards/wardrobe/CharacterRotator.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {
namespace {

constexpr float kFullTurnDegrees = 360;

}  // namespace

void CharacterRotator::Describe(Fields& fields) {
    fields.Required("character", character);
    fields.Required("picture", picture);
    fields.Optional("rotationSpeed", rotationSpeed);
}

void CharacterRotator::Update() {
    if (!Input::IsPressed()) return _previousX.reset();
    const Vec2 pointer = Input::Position();
    // Only the first frame of a press is tested, so a drag that leaves the picture goes on turning
    // the figure.
    if (Input::WentDown() && Interface::Raycast(pointer).object == picture.Get()) _previousX = pointer.x;
    if (!_previousX) return;

    const float widths = (pointer.x - *_previousX) / Screen::kWidth;
    const float degrees = -kFullTurnDegrees * rotationSpeed * widths * Clock::Delta();
    // The new turn multiplies from the left, so it is about the parent's up axis, even for a
    // tilted figure.
    character->SetLocalRotation(FromEuler(kUp * degrees) * character->LocalRotation());
    _previousX = pointer.x;
}

void CharacterRotator::ResetEulerAngles() const {
    if (_initialRotation) character->SetLocalRotation(*_initialRotation);
}

}  // namespace brindle
