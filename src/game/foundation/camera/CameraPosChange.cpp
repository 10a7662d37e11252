#include "game/foundation/camera/CameraPosChange.hpp"

#include <cmath>
#include <utility>

#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/CameraMovement.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {
namespace {

constexpr float kFramingSeconds = 0.25F;
constexpr float kWorkshopViewSize = 8;
/// How far up the screen a workshop's foot stands: two thirds, clear of its panel. The interface keeps its
/// proportions on a squat screen, so that the panel leaves the same share free there, and the view widens so
/// that the building fits between the panel and the counters.
constexpr float kWorkshopShare = 0.65F;

}  // namespace

void CameraPosChange::OnEnable() {
    ListenWhileEnabled(GameEvents::OnOpenWorkshopPanel, &CameraPosChange::OpenPanel);
    ListenWhileEnabled(GameEvents::OnCloseWorkshopPanel, &CameraPosChange::ClosePanel);
}

void CameraPosChange::OpenPanel(Vec3 model) {
    if (!_playersFraming) _playersFraming = Framing{Position(), Self().Get<Camera>().Size()};
    _isOpen = true;
    Self().Get<CameraMovement>().SetEnabled(false);
    MoveTo(WorkshopFraming(model));
}

CameraPosChange::Framing CameraPosChange::WorkshopFraming(Vec3 model) const {
    const float size = kWorkshopViewSize * ScreenWidening();
    // The camera looks down at a fixed pitch: the foot stands where the ground ahead of the screen's middle
    // rises to that share of the view.
    const float sinPitch = -Self().Forward().y;
    const float cosPitch = std::sqrt(1 - (sinPitch * sinPitch));
    const float toMiddle = (Position().y - model.y) * cosPitch / sinPitch;
    const float beyondMiddle = (kWorkshopShare - 0.5F) * 2 * size / sinPitch;
    return {{model.x, Position().y, model.z - toMiddle - beyondMiddle}, size};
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
