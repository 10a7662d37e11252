#pragma once

#include <vector>

#include "game/foundation/views/ViewController.hpp"
#include "game/progression/quests/Quest.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {

class QuestArea;
class SceneSettingsSO;
class VillagerUpgradeSo;

/// Runs a town's quests one at a time: through its list, then through the list reshuffled, and at last the
/// town's final quest once its last machine nears the top. The running step is its child.
class QuestManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ViewController& viewController);
    void OnEnable() override;

    /// It joins the round that `Create` next begins.
    void AddQuest(QuestInfoSO& quest);
    void Create();

private:
    /// Fresh states, in the order of `allQuests` as it is now.
    std::vector<Quest> CreateQuestMap() const;
    void TryLoadQuests();
    /// False while it is not yet time for it.
    bool TryLastQuest();
    void StartQuest(const std::string& id);
    void SpawnStep(const Quest& quest) const;
    void AdvanceQuest(const std::string& id);
    void ForgetRunningQuest();
    void FinishQuest(Quest& quest);
    void CheckAvailableQuests(Quest changed);
    static void ChangeQuestState(Quest& quest, QuestState state);
    /// Null, with an error, for an unknown id.
    Quest* GetQuestById(const std::string& id);
    QuestInfoSO* FirstUncompleted() const;
    /// The quest of this town's list that ran when the game last stopped, or null.
    QuestInfoSO* RunningQuest() const;

    bool debugQuest = false;
    std::string debugQuestId;
    std::vector<QuestInfoSO*> allQuests;
    QuestInfoSO* lastQuest = nullptr;

    Ref<QuestArea> _questArea;
    /// In the order of `allQuests` when it was built, and then the last quest.
    std::vector<Quest> _questMap;
};

/// Adds the quests that only make sense in some towns, and starts the manager once the town stands.
class QuestControl final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ServingArea& servingArea);
    void OnCreate() override;
    void Start() override;

private:
    void AddSpendQuest() const;

    Ref<QuestManager> questManager;
    QuestInfoSO* tip = nullptr;
    QuestInfoSO* zombieKill = nullptr;
    QuestInfoSO* spendMoney = nullptr;
    VillagerUpgradeSo* villagerUpgradeSo = nullptr;
    SceneSettingsSO* sceneSettingsSo = nullptr;

    Ref<ServingArea> _servingArea;
};

}  // namespace brindle
