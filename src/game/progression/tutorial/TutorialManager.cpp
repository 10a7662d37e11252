/*
 * Walks the list of tutorials by index and runs one step at a time. OnCreate builds this run's
 * records and restores the index, and the end of the splash screen spawns the first step. From
 * then on each OnFinishedStep leads through AdvanceTutorial to the next step or, after the last,
 * to the next tutorial.
 */
#include "game/progression/tutorial/TutorialManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/progression/steps/SpawnStep.hpp"
#include "game/progression/tutorial/TutorialStep.hpp"

namespace brindle {

void TutorialManager::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("tutorialData", tutorialData);
}

void TutorialManager::OnCreate() {
    if (tutorialData.empty()) {
        Log::Warning("<b><color=black>NO Tutorials assigned.</color></b>");
        return SetEnabled(false);
    }
    for (TutorialInfoSO* info : tutorialData) _tutorials.push_back({info});
    // A negative stored index becomes 0. One past the end is kept and reads as all tutorials
    // finished.
    SetCurrentTutorialIndex(std::max(BrindleSave::Load(IndexKey(), 0), 0));
}

void TutorialManager::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnSplashScreenFinished, &TutorialManager::CheckAvailableTutorial);
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &TutorialManager::DropCurrentStep);
}

void TutorialManager::CheckAvailableTutorial() {
    // This check must come first, because GetCurrentTutorial uses at(), which throws for an index
    // past the end.
    if (TutorialsFinished()) return Log::Info("<b><color=black>All tutorials are finished.</color></b>");
    ChangeTutorialState(TutorialState::In_Progress);
    SpawnCurrentStep();
}

void TutorialManager::SpawnCurrentStep() {
    DropCurrentStep();
    const Tutorial& tutorial = GetCurrentTutorial();
    _currentStep = SpawnStep<TutorialStep>(*tutorial.info, tutorial.info->TutorialSteps(),
                                           tutorial.currentStepIdx, Self());
    // Without a step nothing would raise OnFinishedStep, so a null here finishes the whole
    // tutorial, later steps included.
    if (!_currentStep) return FinishCurrentTutorial();
    _currentStep->OnFinishedStep.Add(this, &TutorialManager::AdvanceTutorial);
}

void TutorialManager::DropCurrentStep() {
    if (_currentStep) std::exchange(_currentStep, nullptr)->End();
}

void TutorialManager::AdvanceTutorial() {
    // The step has already ended itself before raising its event, so the reference is only let go
    // and SpawnCurrentStep finds nothing to drop.
    _currentStep = nullptr;
    Tutorial& tutorial = GetCurrentTutorial();
    Log::Warning("<b><color=black>Advanced tutorial: </color></b>{}", tutorial.info->Id());
    tutorial.MoveToNextStep();
    if (tutorial.CurrentStepExists()) {
        SpawnCurrentStep();
    } else {
        FinishCurrentTutorial();
    }
}

void TutorialManager::FinishCurrentTutorial() {
    Tutorial& tutorial = GetCurrentTutorial();
    tutorial.info->SetCompletedTutorial(true);
    // The state is set before the index moves, since ChangeTutorialState acts on whichever
    // tutorial the index names.
    ChangeTutorialState(TutorialState::Finished);
    // With three tutorials, finishing index 2 stores 3, and the check that follows only logs.
    SetCurrentTutorialIndex(_currentTutorialIndex + 1);
    CheckAvailableTutorial();
}

void TutorialManager::SetCurrentTutorialIndex(int index) {
    _currentTutorialIndex = index;
    BrindleSave::Save(index, IndexKey());
}

}  // namespace brindle
