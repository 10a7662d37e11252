#include "game/foundation/camera/CameraPosChange.hpp"

#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/CameraMovement.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {
namespace {

constexpr float kFramingSeconds = 0.25F;
constexpr float kWorkshopDistance = 20;
constexpr float kWorkshopViewSize = 8;

}  // namespace

void CameraPosChange::OnEnable() {
    ListenWhileEnabled(GameEvents::OnOpenWorkshopPanel, &CameraPosChange::OpenPanel);
    ListenWhileEnabled(GameEvents::OnCloseWorkshopPanel, &CameraPosChange::ClosePanel);
}

void CameraPosChange::OpenPanel(Vec3 model) {
    if (!_playersFraming) _playersFraming = Framing{Position(), Self().Get<Camera>().Size()};
    _isOpen = true;
    Self().Get<CameraMovement>().SetEnabled(false);
    MoveTo({{model.x, Position().y, model.z - kWorkshopDistance}, kWorkshopViewSize});
}

void CameraPosChange::ClosePanel() {
    Self().Get<CameraMovement>().Controller().CurrentSelectionNull();
    // A workshop and its panel both report the same closing.
    if (!_playersFraming) {
        FinishClosing();
    } else if (std::exchange(_isOpen, false)) {
        MoveTo(*_playersFraming);
        _move.OnComplete(*this, [this] { FinishClosing(); });
    }
}

void CameraPosChange::MoveTo(const Framing& framing) {
    _move.Stop();
    _zoom.Stop();
    _move = Tween::Position(*this, framing.position, kFramingSeconds).Eased(Ease::Linear);
    _zoom =
        Tween::Property(Self().Get<Camera>(), &Camera::Size, &Camera::SetSize, framing.size, kFramingSeconds)
            .Eased(Ease::Linear);
}

void CameraPosChange::FinishClosing() {
    _playersFraming.reset();
    auto& movement = Self().Get<CameraMovement>();
    movement.SetEnabled(true);
    movement.Controller().PersistentCurrentSelectionNull();
}

}  // namespace brindle
