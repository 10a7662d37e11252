/*
 * Keeps a tutorial's completion flag in the save and announces when it is set.
 */
#include "game/foundation/tutorial/TutorialInfoSO.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void TutorialInfoSO::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("tutorialSteps", tutorialSteps);
    fields.Optional("icon", icon);
    fields.Optional("displayName", displayName);
}

bool TutorialInfoSO::CompletedTutorial() const {
    return BrindleSave::Load(SaveKey(), false);
}

void TutorialInfoSO::SetCompletedTutorial(bool completed) {
    // Saving comes first so that a listener asking `CompletedTutorial` reads the new value.
    // Setting true twice raises the event twice; clearing raises nothing.
    BrindleSave::Save(completed, SaveKey());
    if (completed) OnCompletedQuest.Raise();
}

}  // namespace brindle
