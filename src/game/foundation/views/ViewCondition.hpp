#pragma once

#include "engine/core/LaunchLocal.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// Keeps a view hidden until a tutorial is completed.
class ViewCondition final : public Component {
public:
    /// While conditions are off, none is watched and none counts as met.
    static bool ViewConditionsActive() { return !*_areOff; }
    static void SetViewConditionsActive(bool active) { *_areOff = !active; }

    void Describe(Fields& fields) override;
    void Start() override;

    TutorialInfoSO* Condition() const { return condition; }
    bool MeetCondition() const;

    void Show();
    void Hide() { view->Hide(); }

private:
    void ShowOnConditionMet();
    void OnConditionCompleted();

    TutorialInfoSO* condition = nullptr;
    Ref<View> view;
    bool showInstantlyOnConditionMet = true;

    static inline LaunchLocal<bool> _areOff;
};

}  // namespace brindle
