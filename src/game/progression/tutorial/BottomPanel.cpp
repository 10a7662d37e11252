/*
 * Aligns the bottom buttons to the left until a tutorial is completed, then hands over to
 * ActivateExpand.
 */
#include "game/progression/tutorial/BottomPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"

namespace brindle {

void Read(const Value& value, BottomButtonData& data) {
    // Both fields are read from the same value, so one entry in the data has to serve as button
    // and view.
    Read(value, data.button);
    Read(value, data.view);
}

void BottomPanel::Describe(Fields& fields) {
    TopPanel::Describe(fields);
    fields.Required("layoutGroup", layoutGroup);
    fields.Required("questInfoToExpandView", questInfoToExpandView);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("renovateButton", renovateButton);
    fields.Required("boostButton", boostButton);
    fields.Required("inventoryButton", inventoryButton);
    fields.Required("zombieHuntButton", zombieHuntButton);
}

void BottomPanel::Start() {
    // A tutorial that is already completed is acted on at once, without waiting for its event.
    if (questInfoToExpandView->CompletedTutorial()) return ActivateExpand();
    Align(kAlignLeft);
    questInfoToExpandView->OnCompletedQuest.Add(this, &BottomPanel::ActivateExpand);
}

void BottomPanel::Align(Alignment alignment) const {
    layoutGroup->SetAlignment(alignment);
    // Rebuilt here so that the buttons take up the new alignment straight away.
    layoutGroup->Rebuild();
}

}  // namespace brindle
