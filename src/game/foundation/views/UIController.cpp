/*
 * Switches the interface between its town and hunt layouts when the hunt scene loads or unloads.
 * `ModeSwitch` does the listening and calls two virtual methods; `UIController` answers them by
 * swapping two canvas groups.
 */
#include "game/foundation/views/UIController.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void ModeSwitch::OnEnable() {
    // The handlers named here are the pure virtual ones, so the event reaches the subclass's
    // version.
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &ModeSwitch::ShowHunt);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &ModeSwitch::ShowTown);
}

void UIController::Describe(Fields& fields) {
    fields.Required("mainUI", mainUI);
    fields.Required("zombieHuntUI", zombieHuntUI);
}

void UIController::ShowTown() {
    BrindleExtensions::Deactivate(*zombieHuntUI);
    BrindleExtensions::Activate(*mainUI);
}

void UIController::ShowHunt() {
    BrindleExtensions::Deactivate(*mainUI);
    BrindleExtensions::Activate(*zombieHuntUI);
}

}  // namespace brindle
