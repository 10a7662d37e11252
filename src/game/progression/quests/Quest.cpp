/*
 * Reads a quest's description, keeps its completed flag in the save, and spawns the step it has
 * reached.
 */
#include "game/progression/quests/Quest.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/progression/quests/QuestStep.hpp"
#include "game/progression/steps/SpawnStep.hpp"

namespace brindle {

void QuestInfoSO::Describe(Fields& fields) {
    // The asset's name is the default id; an id in the data replaces it, but the save key keeps
    // the name.
    id = Name();
    fields.Optional("id", id);
    fields.Required("icon", icon);
    fields.Required("questSteps", questSteps);
}

bool QuestInfoSO::CompletedQuest() const {
    return BrindleSave::Load(SaveKey(), false);
}

void QuestInfoSO::SetCompletedQuest(bool completed) const {
    BrindleSave::Save(completed, SaveKey());
    // Clearing the flag is silent, so ResetData raises nothing.
    if (completed) OnCompletedQuest.Raise();
}

QuestStep* Quest::SpawnCurrentStep(Object& parent) const {
    auto* step = SpawnStep<QuestStep>(*info, info->QuestSteps(), currentQuestStepIndex, parent);
    if (step) step->Initialize(*info);
    return step;
}

}  // namespace brindle
