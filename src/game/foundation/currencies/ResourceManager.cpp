/*
 * Switches the top of the screen between town and hunt. Each mode shows its own views and hides
 * those of the other, while the canvas groups are activated in town and deactivated in the hunt.
 * Optional parts are checked for null before use.
 */
#include "game/foundation/currencies/ResourceManager.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"

namespace brindle {

void ResourceManager::ViewByCondition::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Optional("condition", condition);
}

// A view without a condition is shown. An unmet condition leaves the view as it is and does not
// hide it.
void ResourceManager::ViewByCondition::ShowIfMet() const {
    if (!condition || condition->MeetCondition()) view->Show();
}

void ResourceManager::Describe(Fields& fields) {
    fields.Required("moneyResource", moneyResource);
    fields.Required("gemResource", gemResource);
    fields.Required("humanResource", humanResource);
    fields.Required("starResource", starResource);
    fields.Optional("levelProgress", levelProgress);
    fields.Optional("zombieHuntProgress", zombieHuntProgress);
    fields.Optional("canvasGroups", canvasGroups);
}

void ResourceManager::ShowTown() {
    for (const Ref<CanvasGroup>& group : canvasGroups) BrindleExtensions::Activate(*group);
    moneyResource.ShowIfMet();
    gemResource.ShowIfMet();
    humanResource.ShowIfMet();
    // Stars go by the mode alone: neither method asks their condition.
    starResource.view->Hide();
    if (zombieHuntProgress) zombieHuntProgress->Hide();
    if (levelProgress) levelProgress->Active();
}

void ResourceManager::ShowHunt() {
    for (const Ref<CanvasGroup>& group : canvasGroups) BrindleExtensions::Deactivate(*group);
    // Money and gems are not hidden here; of the four counters, the hunt changes just villagers
    // and stars.
    humanResource.view->Hide();
    if (levelProgress) levelProgress->DeActive();
    starResource.view->Show();
    if (zombieHuntProgress) zombieHuntProgress->Show();
}

}  // namespace brindle
