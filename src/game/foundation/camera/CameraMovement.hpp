#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class PlayerInputController;
class Text;

/// A squat screen gives the bars and panels more of its height, and a screen taller than a 19.5:9 phone's is
/// narrower. A view widens by this much, so that what it frames still fits between the bars and from side to
/// side. It is 1 on most phones.
float ScreenWidening();

/// Pans the camera on its object up and down the town as the player drags, within bounds.
class CameraMovement final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(PlayerInputController& input) { _input = &input; }
    void OnEnable() override;
    void Start() override;
    void AfterFrame() override;

    PlayerInputController& Controller() const { return *_input; }

    /// Whether taps select.
    void Active();
    void DeActive();

    /// Positive zooms in; the nearer the view, the slower the pan.
    void CameraZoom(float zoomAmount);
    void CameraZoom_Scroll(Vec2 scrollValue) { CameraZoom(scrollValue.y * zoomSpeed); }
    void SetDragSpeed(float value);
    void SetZoomSpeed(float value);

private:
    Vec2 zoomRange{10, 25};
    float zoomSpeed = 0.01F;
    float dragSpeed = 1;
    /// Offsets from where the camera starts, in x and z.
    Vec2 minBounds{0};
    Vec2 maxBounds{0};
    Ref<Text> dragSpeedText;
    Ref<Text> zoomSpeedText;

    PlayerInputController* _input = nullptr;
    Vec3 _camInitialPosition{0};
    float _zoomDragFactor = 1;
};

}  // namespace brindle
