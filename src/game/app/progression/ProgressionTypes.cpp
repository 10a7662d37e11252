/*
 * Registers the types for offers, the map, quests, the tutorial, the story and debugging.
 * GameTypes calls this list last, after the floors below it. Much of it consists of small classes
 * for single steps and upgrades, each with a line of its own, so new content of a known kind needs
 * no change here, while a new kind does.
 */
#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/progression/debug/DebugOptions.hpp"
#include "game/progression/debug/Hack.hpp"
#include "game/progression/map/MapInfoPanel.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "game/progression/map/NextLevelSplash.hpp"
#include "game/progression/offers/UpgradeCollection.hpp"
#include "game/progression/offers/UpgradeControllers.hpp"
#include "game/progression/offers/UpgradePanel.hpp"
#include "game/progression/quests/QuestArea.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/progression/story/Story.hpp"
#include "game/progression/tutorial/ButtonSteps.hpp"
#include "game/progression/tutorial/TutorialManager.hpp"

namespace brindle {

void AddProgressionTypes(TypeRegistry& types) {
    // Offers
    types.Add<LevelUpgradeDatabase>();
    types.Add<ProductionMachineUpgradeController>();
    types.Add<SpawnServerUpgradeController>();
    types.Add<SpawnServerUpgradeData>();
    types.Add<StatUpgradeController>();
    types.Add<StatUpgradeDataSO>();
    types.Add<TaxIncomeUpgradeController>();
    types.Add<TaxUpgradeData>();
    types.Add<UpgradeAdContainer>();
    types.Add<UpgradeCollection>();
    types.Add<UpgradeContainer>();
    types.Add<UpgradeItemDatabase>();
    types.Add<UpgradePanel>();

    // The map
    types.Add<MapInfoPanel>();
    types.Add<MapPanel>();
    types.Add<NextLevelSplash>();

    // Quests
    types.Add<LastQuestStep>();
    types.Add<QuestArea>();
    types.Add<QuestControl>();
    // The QuestCounterSo with the similar name is registered in the foundation's list, not here.
    types.Add<QuestCounterStep>();
    types.Add<QuestInfoSO>();
    types.Add<QuestManager>();
    types.Add<QuestPanel>();
    types.Add<SpendResourceStep>();

    // The tutorial and the story
    types.Add<AchieveProdMachineIntroduceButtonStep>();
    types.Add<AchieveProdMachineLevelStep>();
    types.Add<BottomPanel>();
    types.Add<ClickFirstUpgradeContainerStep>();
    types.Add<IntroduceBoostStep>();
    types.Add<IntroduceFirstProdMachineTutorialStep>();
    types.Add<IntroduceFirstUpgradeStep>();
    types.Add<IntroduceInventoryStep>();
    types.Add<IntroduceRenovateStep>();
    types.Add<IntroduceZombieHuntStep>();
    types.Add<OpenGateTutorialStep>();
    types.Add<SellFirstProductTutorialStep>();
    types.Add<Story>();
    types.Add<StoryText>();
    types.Add<TutorialArrow>();
    types.Add<TutorialArrowUI>();
    types.Add<TutorialGlobals>();
    types.Add<TutorialManager>();
    types.Add<TutorialMask>();

    // Debug options
    types.Add<DebugOptions>();
    types.Add<Hack>();
}

}  // namespace brindle
