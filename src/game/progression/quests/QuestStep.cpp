/*
 * Counts towards a step's goal, saves the count and tells listeners of each change. Start waits
 * out the initial delay and then calls StartQuest, which subclasses extend to set the goal or
 * connect the game events they count. Reaching the goal merely marks the step as finished;
 * FinishQuestStep then advances the quest, clears the saved count and destroys the step.
 */
#include "game/progression/quests/QuestStep.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
void QuestStep::Describe(Fields& fields) {
    fields.Required("questDescription", questDescription);
    fields.Required("id", id);
    fields.Optional("total", total);
    fields.Optional("OnQuestFinish", OnQuestFinish);
    fields.Optional("initialDelay", initialDelay);
}

void QuestStep::Start() {
    SceneBootstrapper::OnResetData.Add(this, &QuestStep::ResetData);
    StartRoutine(StartAfterDelay());
}

Routine QuestStep::StartAfterDelay() {
    co_await Seconds(initialDelay);
    StartQuest();
}

void QuestStep::StartQuest() {
    // A negative saved count is raised to zero, and one that already meets the goal finishes the
    // step without any new action.
    SetCurrent(std::max<BigAmount>(BrindleSave::Load(id, _current), 0));
}

void QuestStep::TryExecute(BigAmount amount) {
    // The amount that crosses the goal is counted in full, and later ones are ignored: with a
    // total of 10, 8 plus 5 stays at 13.
    if (_isFinished || !IsLive()) return;
    SetCurrent(_current + amount);
    BrindleSave::Save(_current, id);
}

void QuestStep::SetCurrent(BigAmount value) {
    _current = value;
    if (_current >= total) _isFinished = true;
    OnCurrentChanged.Raise();
}

// The count stays as it is and nothing is saved, so after a restart the reason for finishing has
// to be found again, as LastQuestStep does when it starts.
void QuestStep::Finish() {
    _isFinished = true;
    OnCurrentChanged.Raise();
}

void QuestStep::FinishQuestStep() {
    QuestEvents::OnAdvanceQuest.Raise(_questInfo->Id());
    OnQuestFinish.Raise();
    ResetData();
    Self().Destroy();
}

void QuestStep::ResetData() {
    // Its town or its turn is over: what still happens in this frame must not count.
    SetActive(false);
    _isFinished = false;
    _current = 0;
    BrindleSave::Save(_current, id);
}

void QuestCounterStep::Describe(Fields& fields) {
    QuestStep::Describe(fields);
    fields.Required("questCounter", questCounter);
}

void QuestCounterStep::StartQuest() {
    // The saved progress must be loaded before counting begins, or an early action would save its
    // own small count over it.
    QuestStep::StartQuest();
    questCounter->Register(this, &QuestCounterStep::Count);
}

void LastQuestStep::StartQuest() {
    QuestCounterStep::StartQuest();
    // A machine announces its top level whichever way it got there, by an offer too.
    ListenWhileEnabled(GameEvents::OnLevelUpControl, &LastQuestStep::FinishIfAllMax);
    // The machines may all be at the top already, with no further level-up to announce it.
    FinishIfAllMax();
}

void LastQuestStep::FinishIfAllMax() {
    if (GameFunc::IsMaxProductionMachine()) Finish();
}

void SpendResourceStep::Describe(Fields& fields) {
    QuestStep::Describe(fields);
    fields.Required("resource", resource);
    fields.Required("incomesToSpend", incomesToSpend);
}

void SpendResourceStep::StartQuest() {
    // The goal must be set before the base loads the progress, since loading compares the two. An
    // income of 200 and incomesToSpend of 3 ask for 600, so a saved 450 goes on; against the
    // default total of 1 it would count as finished.
    SetTotal(GameFunc::GetAllProductionIncome() * incomesToSpend);
    QuestStep::StartQuest();
    resource->OnDecrease.Add(this, &SpendResourceStep::TryExecute);
}

}  // namespace brindle
