#include "game/foundation/tutorial/TutorialGlobals.hpp"

#include "engine/core/EnumName.hpp"
#include "engine/core/Log.hpp"

namespace brindle {
namespace {

void WarnOfElement(ETutorialElementType id, std::string_view problem) {
    Log::Warning("<b><color=black>Element with ID: {} {}.</color></b>", EnumName(id), problem);
}

}  // namespace

void TutorialGlobals::AddTutorialElement(ETutorialElementType id, ITutorialElement& element) {
    Ref<ITutorialElement>& holder = (*_tutorialElements)[id];
    if (holder) return WarnOfElement(id, "already exists");
    holder = &element;
}

ITutorialElement* TutorialGlobals::GetTutorialElement(ETutorialElementType id) {
    ITutorialElement* element = (*_tutorialElements)[id].Get();
    if (!element) WarnOfElement(id, "not found");
    return element;
}

}  // namespace brindle
