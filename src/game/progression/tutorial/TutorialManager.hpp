#pragma once

#include <vector>

#include "game/foundation/tutorial/TutorialInfoSO.hpp"

namespace brindle {

class TutorialStep;

enum class TutorialState { Req_Not_Met, Can_Start, In_Progress, Can_Finish, Finished };

/// How far a tutorial has come in this run.
struct Tutorial {
    TutorialInfoSO* info;
    TutorialState state = TutorialState::Req_Not_Met;
    std::size_t currentStepIdx = 0;

    void MoveToNextStep() { ++currentStepIdx; }
    bool CurrentStepExists() const { return currentStepIdx < info->TutorialSteps().size(); }
};

/// Plays the tutorials in order, one step at a time; the running step is its child. Only the tutorial's index
/// is saved. A move ends the step, and the next town begins it again.
class TutorialManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    bool TutorialsFinished() const { return _currentTutorialIndex >= std::ssize(_tutorials); }
    Tutorial& GetTutorialByIndex(int index) { return _tutorials.at(index); }
    Tutorial& GetCurrentTutorial() { return GetTutorialByIndex(_currentTutorialIndex); }
    TutorialStep* CurrentStep() const { return _currentStep.Get(); }
    void ChangeTutorialState(TutorialState state) { GetCurrentTutorial().state = state; }

private:
    void CheckAvailableTutorial();
    void SpawnCurrentStep();
    void DropCurrentStep();
    void AdvanceTutorial();
    void FinishCurrentTutorial();
    void SetCurrentTutorialIndex(int index);
    std::string IndexKey() const { return "CurrentTutorialIndex" + id; }

    std::string id;
    std::vector<TutorialInfoSO*> tutorialData;

    std::vector<Tutorial> _tutorials;
    int _currentTutorialIndex = 0;
    Ref<TutorialStep> _currentStep;
};

}  // namespace brindle
