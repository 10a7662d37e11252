/*
 * Subscribes to two action maps and turns their events into selections, scrolls and pinches. A
 * press outside the interface drops the current selection and starts a hold; its release selects
 * only if the pointer has barely moved. The camera reads the hold and drag by polling, while
 * scrolls and pinches go out as events. Loading the hunt disables both maps, and unloading it
 * enables them again.
 */
#include "game/foundation/camera/PlayerInputController.hpp"

#include "engine/input/Input.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/UIExtensions.hpp"

namespace brindle {
namespace {

// Screen units. Input reports no movement at all until a finger has really left its spot.
constexpr float kDragThreshold = 1;

void Deselect(const Ref<ISelectable>& selection) {
    if (selection) selection->OnDeselect();
}

}  // namespace

void PlayerInputController::Initialize() {
    EnableInput();
    SceneBootstrapper::OnZombieHuntLoaded.Add(this, &PlayerInputController::DisableInput);
    SceneBootstrapper::OnZombieHuntUnLoaded.Add(this, &PlayerInputController::EnableInput);

    _playerInteractions.Press.Performed.Add(this, &PlayerInputController::HandlePress);
    _playerInteractions.Release.Performed.Add(this, &PlayerInputController::HandleRelease);
    // Both fingers share one count, which HandlePinch needs to be at least 2.
    for (InputAction* touch : {&_cameraActions.Touch0, &_cameraActions.Touch1}) {
        touch->Performed.Add(*this, [this] { ++_touchCount; });
        touch->Canceled.Add(this, &PlayerInputController::HandleTouchEnd);
    }
    _cameraActions.Scroll.Performed.Add(this, &PlayerInputController::HandleScroll);
    _cameraActions.Touch1Position.Performed.Add(this, &PlayerInputController::HandlePinch);
    _cameraActions.Press.Performed.Add(this, &PlayerInputController::HandleDragStart);
    _cameraActions.Press.Canceled.Add(*this, [this] { _isPressing = false; });
}

void PlayerInputController::Dispose() {
    DisableInput();
    EndLife();
}

void PlayerInputController::EnableInput() {
    _playerInteractions.Enable();
    _cameraActions.Enable();
}

void PlayerInputController::DisableInput() {
    _playerInteractions.Disable();
    _cameraActions.Disable();
}

void PlayerInputController::SetCamera(Camera& camRef) {
    _camera = &camRef;
}

bool PlayerInputController::PassedDragPositionThreshold() const {
    // Exactly the threshold is still a tap: from (0, 0) to (0.6, 0.8) is a distance of 1 and does
    // not pass.
    return glm::distance(_initialPointerPosition, Input::Position()) > kDragThreshold;
}

void PlayerInputController::HandleSelection() {
    const Camera* camera = _camera ? _camera.Get() : Camera::Main();
    if (!activeTouch || !camera) return;
    ISelectable* tapped = SelectableAt(*camera, Input::Position());
    // Selecting it again would repeat OnSelect while it is still held.
    // PersistentCurrentSelectionNull lifts this.
    if (tapped && _persistentCurrentSelection == tapped) return;

    // The field is emptied before OnDeselect runs, so a callback that looks at the selection finds
    // none.
    Deselect(std::exchange(_currentSelection, nullptr));
    if (!tapped) return;
    _currentSelection = tapped;
    // Set before OnSelect, so that a reset made during that call is not overwritten.
    if (tapped->CanToggle()) _persistentCurrentSelection = tapped;
    tapped->OnSelect();
}

void PlayerInputController::HandlePress() {
    if (!UIExtensions::IsPointerOverUI()) Deselect(std::exchange(_currentSelection, nullptr));
}

void PlayerInputController::HandleRelease() {
    // A button that closes its own panel uncovers the town before the release gets here.
    if (_isPressing && !UIExtensions::IsPointerOverUI() && !PassedDragPositionThreshold()) HandleSelection();
}

void PlayerInputController::HandleDragStart() {
    if (UIExtensions::IsPointerOverUI()) return;
    _isPressing = true;
    _initialPointerPosition = Input::Position();
}

void PlayerInputController::HandleScroll() {
    Deselect(_currentSelection);
    OnScroll.Raise(_cameraActions.Scroll.ReadValue());
}

void PlayerInputController::HandlePinch() {
    if (_touchCount < 2 || UIExtensions::IsPointerOverUI()) return;
    Deselect(_currentSelection);
    const float distance =
        glm::distance(_cameraActions.Touch0Position.ReadValue(), _cameraActions.Touch1Position.ReadValue());
    // The first sample is only a baseline. Distances of 100, 130 and 120 raise +30 and then -10.
    if (_previousPinchDistance != 0) OnPinch.Raise(distance - _previousPinchDistance);
    _previousPinchDistance = distance;
}

void PlayerInputController::HandleTouchEnd() {
    // Either finger lifting ends the pinch. Otherwise one that ended at 300 and a new one starting
    // at 100 would raise a jump of -200.
    _previousPinchDistance = 0;
    --_touchCount;
}

}  // namespace brindle
