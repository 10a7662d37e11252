/*
 * From Start on, each release looks up the selectable under the pointer through the camera and
 * calls its OnSelect.
 */
#include "game/hunt/run/ZombieHuntInputController.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/ISelectable.hpp"

namespace brindle {

void ZombieHuntInputController::Describe(Fields& fields) {
    fields.Required("camera", camera);
}

void ZombieHuntInputController::Start() {
    _playerInteractions.Release.Performed.Add(this, &ZombieHuntInputController::HandleRelease);
    _playerInteractions.Enable();
}

void ZombieHuntInputController::HandleRelease() const {
    // A release over nothing selectable yields null and is ignored.
    if (ISelectable* tapped = SelectableAt(*camera, Input::Position())) tapped->OnSelect();
}

}  // namespace brindle
