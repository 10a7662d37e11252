/*
 * Chooses which quest runs, spawns its steps in turn and moves on as they are claimed. A claim
 * arrives as OnAdvanceQuest; after the last step the Finished state comes back through
 * OnQuestStateChange to CheckAvailableQuests, which starts another quest or begins a new round.
 * Completed flags and the running quest's id are saved, but states and step indexes live in
 * memory, so a quest resumed after a restart begins at its first step. QuestControl fills in the
 * town's extra quests before its delayed call to Create.
 */
#include "game/progression/quests/QuestManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/progression/quests/QuestArea.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"

namespace brindle {
namespace {

constexpr float kFirstQuestDelaySeconds = 0.4F;
/// The quest that runs, so that a restart goes on with it rather than choosing afresh; empty between quests.
constexpr std::string_view kRunningQuestKey = "QuestManager_RunningQuest";

}  // namespace

void QuestManager::Describe(Fields& fields) {
    fields.Optional("debugQuest", debugQuest);
    fields.Optional("debugQuestId", debugQuestId);
    fields.Required("allQuests", allQuests);
    fields.Required("lastQuest", lastQuest);
    // Listed there too, it would have two entries in the map and be picked like an ordinary quest.
    fields.Expect(std::count(allQuests.begin(), allQuests.end(), lastQuest) == 0, "lastQuest",
                  "none of allQuests");
}

void QuestManager::Construct(ViewController& viewController) {
    _questArea = viewController.GetView<QuestArea>();
}

void QuestManager::OnEnable() {
    ListenWhileEnabled(QuestEvents::OnAdvanceQuest, &QuestManager::AdvanceQuest);
    ListenWhileEnabled(QuestEvents::OnQuestStateChange, &QuestManager::CheckAvailableQuests);
    // Quests such as the zombies' have one id in every town, so the next town would go on with this one's.
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &QuestManager::ForgetRunningQuest);
}

void QuestManager::AddQuest(QuestInfoSO& quest) {
    // Repeats are expected: AddSpendQuest runs at creation and again when a machine is unlocked.
    if (std::count(allQuests.begin(), allQuests.end(), &quest) == 0) allQuests.push_back(&quest);
}

void QuestManager::Create() {
    _questMap = CreateQuestMap();
    TryLoadQuests();
}

std::vector<Quest> QuestManager::CreateQuestMap() const {
    std::vector<Quest> quests;
    quests.reserve(allQuests.size() + 1);
    for (QuestInfoSO* info : allQuests) quests.push_back({info});
    quests.push_back({lastQuest});
    return quests;
}

void QuestManager::TryLoadQuests() {
    // The states are all fresh here, so the manager's own handler returns at once; the raise
    // informs other listeners.
    for (const Quest& quest : _questMap) QuestEvents::OnQuestStateChange.Raise(quest);
    _questArea->Active();
    if (debugQuest) return StartQuest(debugQuestId);
    // The order of these choices is their priority: the debug quest, the last quest, the one that
    // was running, then the first uncompleted.
    if (TryLastQuest()) return;
    if (const QuestInfoSO* running = RunningQuest()) return StartQuest(running->Id());
    // With every quest completed, the flags are cleared and the list shuffled for a new round.
    // _questMap keeps the order from before the shuffle, which StartQuest tolerates because it
    // looks quests up by id.
    if (!FirstUncompleted()) {
        for (const QuestInfoSO* info : allQuests) info->ResetData();
        Random::Shuffle(allQuests);
    }
    if (const QuestInfoSO* next = FirstUncompleted()) StartQuest(next->Id());
}

// True means that ordinary quests are over for this town, even when the last quest is already
// completed and nothing is started.
bool QuestManager::TryLastQuest() {
    if (!GameFunc::IsLastMachineUpgrade()) return false;
    if (lastQuest->CompletedQuest()) {
        _questArea->DeActive();
    } else {
        StartQuest(lastQuest->Id());
        _questArea->SetActiveSlider(false);
    }
    return true;
}

void QuestManager::StartQuest(const std::string& id) {
    Quest* quest = GetQuestById(id);
    if (!quest) return;
    ChangeQuestState(*quest, QuestState::In_Progress);
    // The last quest needs no saved id: TryLastQuest finds it again from the machines and its
    // completed flag, before RunningQuest is asked.
    if (quest->info != lastQuest) BrindleSave::Save(id, kRunningQuestKey);
    SpawnStep(*quest);
}

void QuestManager::SpawnStep(const Quest& quest) const {
    // The step already knows its quest when the event is raised, so listeners can read the icon
    // and description straight away.
    if (QuestStep* step = quest.SpawnCurrentStep(Self())) QuestEvents::OnInitializedQuestStep.Raise(*step);
}

void QuestManager::AdvanceQuest(const std::string& id) {
    Log::Warning("<b><color=green>Advanced quest: </color></b>{}", id);
    Quest* quest = GetQuestById(id);
    if (!quest) return;
    quest->MoveToNextStep();
    // With two steps, the first claim moves the index from 0 to 1 and spawns the second; the next
    // makes it 2, equal to the size, and the quest finishes.
    if (quest->CurrentStepExists()) {
        SpawnStep(*quest);
    } else {
        FinishQuest(*quest);
    }
}

void QuestManager::ForgetRunningQuest() {
    BrindleSave::Save(std::string(), kRunningQuestKey);
}

// The running id must be cleared before the state changes, because that change may start the next
// quest, which saves its own id; clearing afterwards would wipe it. Don't use the reference after
// ChangeQuestState either: at the end of a round the handler rebuilds _questMap and the old
// entries are gone.
void QuestManager::FinishQuest(Quest& quest) {
    ForgetRunningQuest();
    quest.info->SetCompletedQuest(true);
    QuestEvents::OnCompletedQuest.Raise(quest);
    ChangeQuestState(quest, QuestState::Finished);
    if (!FirstUncompleted()) QuestEvents::OnCompletedAllQuests.Raise();
}

void QuestManager::CheckAvailableQuests(Quest changed) {
    // The state is tested first because TryLastQuest can itself start a quest and raise this event
    // again; that nested call carries In_Progress and stops here.
    if (changed.state != QuestState::Finished || TryLastQuest()) return;
    for (const Quest& quest : _questMap) {
        if (quest.state != QuestState::Finished && quest.info != lastQuest)
            return StartQuest(quest.info->Id());
    }
    // No ordinary quest is left open, so a new map is built, which also takes in quests added
    // since the last one.
    Create();
}

void QuestManager::ChangeQuestState(Quest& quest, QuestState state) {
    quest.state = state;
    QuestEvents::OnQuestStateChange.Raise(Quest(quest));
}

Quest* QuestManager::GetQuestById(const std::string& id) {
    for (Quest& quest : _questMap) {
        if (quest.info->Id() == id) return &quest;
    }
    Log::Error("There are no quest with this ID");
    return nullptr;
}

QuestInfoSO* QuestManager::FirstUncompleted() const {
    const auto found = std::find_if(allQuests.begin(), allQuests.end(),
                                    [](const auto* info) { return !info->CompletedQuest(); });
    return found == allQuests.end() ? nullptr : *found;
}

QuestInfoSO* QuestManager::RunningQuest() const {
    const std::string id = BrindleSave::Load(kRunningQuestKey, std::string());
    const auto found =
        std::find_if(allQuests.begin(), allQuests.end(), [&](const auto* info) { return info->Id() == id; });
    return found == allQuests.end() ? nullptr : *found;
}

void QuestControl::Describe(Fields& fields) {
    fields.Required("questManager", questManager);
    fields.Required("tip", tip);
    fields.Required("zombieKill", zombieKill);
    fields.Required("spendMoney", spendMoney);
    fields.Required("villagerUpgradeSo", villagerUpgradeSo);
    fields.Required("sceneSettingsSo", sceneSettingsSo);
}

void QuestControl::Construct(ServingArea& servingArea) {
    _servingArea = &servingArea;
    servingArea.OnUnlockProductionMachine.Add(this, &QuestControl::AddSpendQuest);
}

void QuestControl::OnCreate() {
    if (villagerUpgradeSo->TipLevelOfDevelopment() > 0) questManager->AddQuest(*tip);
    if (sceneSettingsSo->Level() > 0) questManager->AddQuest(*zombieKill);
    // If no machine is active yet this adds nothing, and the unlock event tries again later.
    AddSpendQuest();
}

void QuestControl::Start() {
    // Whatever OnCreate added is in the list by the time Create copies it into the map.
    BrindleExtensions::DelayRoutine(*this, kFirstQuestDelaySeconds, [this] { questManager->Create(); });
}

void QuestControl::AddSpendQuest() const {
    if (_servingArea->HasActiveProductionMachine()) questManager->AddQuest(*spendMoney);
}

}  // namespace brindle
