#include "game/foundation/views/UIController.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/UIExtensions.hpp"

namespace brindle {

void ModeSwitch::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &ModeSwitch::ShowHunt);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &ModeSwitch::ShowTown);
}

void UIController::Describe(Fields& fields) {
    fields.Required("mainUI", mainUI);
    fields.Required("zombieHuntUI", zombieHuntUI);
}

void UIController::ShowTown() {
    Deactivate(*zombieHuntUI);
    Activate(*mainUI);
}

void UIController::ShowHunt() {
    Deactivate(*mainUI);
    Activate(*zombieHuntUI);
}

}  // namespace brindle
