/*
 * Spawns tutorial arrows and keeps a registry of the elements they may point at. The spawners take
 * their prefabs from the single instance, so it must exist before they are called. The registry is
 * static and does not go through the instance.
 */
#include "game/foundation/tutorial/TutorialGlobals.hpp"

#include "engine/core/EnumName.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

void WarnOfElement(ETutorialElementType id, std::string_view problem) {
    Log::Warning("<b><color=black>Element with ID: {} {}.</color></b>", EnumName(id), problem);
}

}  // namespace

void TutorialGlobals::Describe(Fields& fields) {
    fields.Required("arrowPrefab", arrowPrefab);
    fields.Required("arrowUI", arrowUI);
    fields.Required("arrowUIParent", arrowUIParent);
}

TutorialArrow& TutorialGlobals::SpawnArrow(Vec3 position, float yOffset) {
    TutorialArrow& arrow = Instance->arrowPrefab.Instantiate();
    arrow.SpawnArrow(position, yOffset);
    return arrow;
}

TutorialArrow& TutorialGlobals::SpawnArrow_UI(Vec3 position, float yOffset) {
    // The parent is passed here so that the arrow already hangs under it when `SpawnArrow` sets
    // its position.
    TutorialArrow& arrow = Instance->arrowUI.Instantiate(Instance->arrowUIParent.Get());
    arrow.SpawnArrow(position, yOffset);
    return arrow;
}

void TutorialGlobals::AddTutorialElement(ETutorialElementType id, ITutorialElement& element) {
    // `[]` makes an empty holder for a new id, so the one test below covers both an unknown id and
    // an emptied holder.
    Ref<ITutorialElement>& holder = (*_tutorialElements)[id];
    if (holder) return WarnOfElement(id, "already exists");
    holder = &element;
}

ITutorialElement* TutorialGlobals::GetTutorialElement(ETutorialElementType id) {
    // Asking for an unknown id leaves an empty holder behind, which a later `AddTutorialElement`
    // fills as usual.
    ITutorialElement* element = (*_tutorialElements)[id].Get();
    if (!element) WarnOfElement(id, "not found");
    return element;
}

}  // namespace brindle
