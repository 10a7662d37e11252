#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class QuestStep;

enum class QuestState { Req_Not_Met, Can_Start, In_Progress, Can_Finish, Finished };

/// One quest's steps, and the saved flag that it was completed, which goes by the asset's name.
class QuestInfoSO final : public Asset {
public:
    Event<> OnCompletedQuest;

    void Describe(Fields& fields) override;

    const std::string& Id() const { return id; }
    Sprite Icon() const { return icon; }
    const std::vector<TemplateOf<QuestStep>>& QuestSteps() const { return questSteps; }

    bool CompletedQuest() const;
    void SetCompletedQuest(bool completed) const;
    void ResetData() const { SetCompletedQuest(false); }

private:
    std::string SaveKey() const { return Name() + "_CompletedQuest"; }

    std::string id;
    Sprite icon;
    std::vector<TemplateOf<QuestStep>> questSteps;
};

/// How far a quest has come since its town was loaded.
struct Quest {
    QuestInfoSO* info;
    QuestState state = QuestState::Req_Not_Met;
    std::size_t currentQuestStepIndex = 0;

    void MoveToNextStep() { ++currentQuestStepIndex; }
    bool CurrentStepExists() const { return currentQuestStepIndex < info->QuestSteps().size(); }
    /// Null, with a warning, when there is none.
    QuestStep* SpawnCurrentStep(Object& parent) const;
};

/// Where the manager, the running step and the quest area meet.
struct QuestEvents {
    /// A step of the quest with this id was claimed.
    static inline Event<const std::string&> OnAdvanceQuest;
    // These two pass a copy, since a handler may rebuild the quests.
    static inline Event<Quest> OnQuestStateChange;
    static inline Event<Quest> OnCompletedQuest;
    static inline Event<> OnCompletedAllQuests;
    static inline Event<QuestStep&> OnInitializedQuestStep;
};

}  // namespace brindle
