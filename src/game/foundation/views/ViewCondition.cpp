/*
 * Holds a view back until a tutorial is completed. `Start` decides once: it shows the view, or
 * hides it and waits for the completion event.
 */
#include "game/foundation/views/ViewCondition.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void ViewCondition::Describe(Fields& fields) {
    fields.Optional("condition", condition);
    view = Self().Find<View>();
    fields.Optional("view", view);
    fields.Optional("showInstantlyOnConditionMet", showInstantlyOnConditionMet);
}

void ViewCondition::Start() {
    // With conditions off the view is left as it stands, neither shown nor hidden.
    if (!ViewConditionsActive()) return SetEnabled(false);
    if (!condition) return;
    if (MeetCondition()) return ShowOnConditionMet();
    // Not only while enabled: hiding the view may switch this very object off.
    condition->OnCompletedQuest.Add(this, &ViewCondition::OnConditionCompleted);
    Hide();
}

bool ViewCondition::MeetCondition() const {
    // A missing condition counts as met even while conditions are off; a named tutorial then does
    // not.
    return !condition || (ViewConditionsActive() && condition->CompletedTutorial());
}

void ViewCondition::Show() {
    Log::Info("Showing view..{}", view->Self().Name());
    view->Show();
}

void ViewCondition::ShowOnConditionMet() {
    if (showInstantlyOnConditionMet) Show();
}

void ViewCondition::OnConditionCompleted() {
    // Completion may be raised more than once, and the view should answer only the first.
    condition->OnCompletedQuest.RemoveAll(*this);
    // The subscription outlasts disabling, so a disabled component has to be turned away here.
    if (IsEnabled()) ShowOnConditionMet();
}

}  // namespace brindle
