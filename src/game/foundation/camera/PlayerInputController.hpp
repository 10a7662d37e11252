#pragma once

#include "engine/scene/Container.hpp"
#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/camera/InputActions.hpp"

namespace brindle {

/// The town's touch input: it turns taps into selections and tells the camera of drags and pinches. The
/// town's container owns it, and it hears nothing while the hunt is loaded.
class PlayerInputController final : public SceneService {
public:
    void Initialize() override;
    void Dispose() override;

    void EnableInput();
    void DisableInput();
    /// Taps go through the main camera unless given another.
    void SetCamera(Camera& camRef);

    /// A press that began outside the interface is held.
    bool IsPressing() const { return _isPressing; }
    Vec2 GetCameraDragDelta() const { return {0, _cameraActions.DragDelta.ReadValue().y}; }
    bool PassedDragPositionThreshold() const;

    /// Selects what is under the pointer.
    void HandleSelection();
    void CurrentSelectionNull() { _currentSelection = nullptr; }
    void PersistentCurrentSelectionNull() { _persistentCurrentSelection = nullptr; }

    /// Taps select only while this is set.
    bool activeTouch = true;

    /// By how much two fingers have moved apart.
    Event<float> OnPinch;
    Event<Vec2> OnScroll;

private:
    void HandlePress();
    void HandleRelease();
    void HandleDragStart();
    void HandleScroll();
    void HandlePinch();
    void HandleTouchEnd();

    // In this order, so that a release is heard while the press still counts as held.
    PlayerInteractions _playerInteractions;
    CameraInputActions _cameraActions;

    Ref<Camera> _camera;
    Ref<ISelectable> _currentSelection;
    Ref<ISelectable> _persistentCurrentSelection;
    bool _isPressing = false;
    Vec2 _initialPointerPosition{0};
    /// 0 before a pinch's first sample.
    float _previousPinchDistance = 0;
    int _touchCount = 0;
};

}  // namespace brindle
