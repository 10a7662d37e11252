#pragma once

#include <optional>

#include "engine/motion/Tween.hpp"

namespace brindle {

/// Frames a workshop while its panel is open, and then gives the player's own framing back. It shares its
/// object with the camera and its `CameraMovement`, which it holds still meanwhile.
class CameraPosChange final : public Component {
public:
    void OnEnable() override;

    void OpenPanel(Vec3 model);
    void ClosePanel();

private:
    struct Framing {
        Vec3 position;
        float size;
    };

    Framing WorkshopFraming(Vec3 model) const;
    void MoveTo(const Framing& framing);
    void FinishClosing();

    /// Kept until the camera is all the way back, however often panels open on the way.
    std::optional<Framing> _playersFraming;
    bool _isOpen = false;
    Tween _move;
    Tween _zoom;
};

}  // namespace brindle
