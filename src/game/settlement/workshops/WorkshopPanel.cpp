/*
 * Slides a workshop's panel in and out, plays its opening sound and gives the workshop's sign back
 * on closing.
 */
#include "game/settlement/workshops/WorkshopPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {
namespace {

constexpr float kOpenPanelY = 300;
constexpr float kClosedPanelY = -1300;
constexpr float kPanelSlideSeconds = 0.2F;

}  // namespace

void WorkshopPanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("workShopPanelHandler", workShopPanelHandler);
    fields.Required("icon", icon);
    fields.Required("levelUpIcon", levelUpIcon);
    fields.Required("autoName", autoName);
    fields.Required("openPanelClip", openPanelClip);
}

void WorkshopPanel::Start() {
    workShopPanelHandler->SetPictures(icon, levelUpIcon, autoName);
    // Called in place of Hide, which returns early while the panel is not shown.
    ActivePanel(false);
}

void WorkshopPanel::Show() {
    GroupView::Show();
    _settingsManager->PlaySound(openPanelClip, 1);
    ActivePanel(true);
}

void WorkshopPanel::Hide() {
    // Workshops call this on closing taps and on their destruction; without the check a closed
    // panel would raise the close event again.
    if (!IsShown()) return;
    // Empty until a workshop has handed over its sign.
    if (_workUpgradeCanvasGroup) BrindleExtensions::Activate(*_workUpgradeCanvasGroup);
    GameEvents::OnCloseWorkshopPanel.Raise();
    GroupView::Hide();
    ActivePanel(false);
}

void WorkshopPanel::ActivePanel(bool isOpened) {
    workShopPanelHandler->PanelActive(isOpened);
    // Two running tweens would pull the panel's Y toward different ends.
    _slide.Stop();
    _slide = Tween::AnchoredY(Rect::Of(workShopPanelHandler->Self()), isOpened ? kOpenPanelY : kClosedPanelY,
                              kPanelSlideSeconds)
                 .Eased(Ease::Linear);
}

}  // namespace brindle
