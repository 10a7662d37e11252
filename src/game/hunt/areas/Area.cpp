/*
 * Turns the events of a run into progress along one area of the road. Once subscribed, an area
 * asks for zombies when a run starts and counts a piece when the vehicle stops. If zombies are
 * still alive at a stop, the settlement waits for OnZombiesCleared; otherwise it follows at once.
 * An ordinary piece pays stars, while the third piece of a stage gives the resource reward, saves
 * and moves on to the next stage. Clearing the last stage resets the area's own progress and hands
 * control to AreaManager, which subscribes the next area.
 */
#include "game/hunt/areas/Area.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/hunt/areas/AreaManager.hpp"
#include "game/hunt/areas/ZombieHuntProgress.hpp"
#include "game/hunt/run/SavedIndex.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"

namespace brindle {
namespace {

constexpr const char* kStageIndexKey = "_stageIndex";
constexpr const char* kNameIndexKey = "_areaNameIndex";

}  // namespace

void RoadSign::Describe(Fields& fields) {
    fields.Required("distanceText", distanceText);
}

void RoadSign::Init(std::string_view txt) const {
    distanceText->SetText(txt);
}

void Area::AreaResourceReward::Describe(Fields& fields) {
    fields.Optional("requiredPieceCount", requiredPieceCount);
    fields.Required("reward", reward);
}

// The count must match exactly, so a reward is not made up for later. The count is checked at
// checkpoints, where it is 3, 6 or 9; an entry that asks for 4 would not be paid.
bool Area::AreaResourceReward::CheckAndGiveReward(int pieceCount) const {
    if (pieceCount != requiredPieceCount) return false;
    reward.resource->Increase(reward.amount);
    return true;
}

void Area::Describe(Fields& fields) {
    fields.Required("sign", sign);
    fields.Required("areaName", areaName);
    // GetAreaName takes the index modulo the number of names, so an empty list would divide by
    // zero.
    fields.Expect(!areaName.empty(), "areaName", "at least one name");
    fields.Required("barricadeObject", barricadeObject);
    fields.Optional("idRoot", idRoot);
    fields.Required("stages", stages);
    // IsInLastStage and GetAreaWidth count with kStages, not with the size of the list, so the two
    // must agree.
    fields.Expect(stages.size() == kStages, "stages", "three stages");
    fields.Optional("bossIndex", bossIndex);
    fields.Optional("miniBossIndex", miniBossIndex);
    fields.Required("bossLevelFactor", bossLevelFactor);
    fields.Required("miniBossLevelFactor", miniBossLevelFactor);
    fields.Required("miniBossCount", miniBossCount);
    fields.Required("clearBonusStars", clearBonusStars);
    fields.Optional("areaResourceRewards", areaResourceRewards);
}

void Area::Expose(Operations& operations) {
    operations.Add("SetStagePositioning", this, &Area::SetStagePositioning);
}

// Load has to come before the sign is set, because the name on the sign depends on the saved name
// index.
void Area::Initialize(ZombieHuntManager& zmManager, AreaManager& areaManager, int normalizedIndex) {
    _zmManager = &zmManager;
    _areaManager = &areaManager;
    _normalizedIndex = normalizedIndex;
    Load();
    sign->Init(GetAreaName());
}

// A scenery area is neither initialized nor subscribed, so its manager pointers stay null and it
// must not be asked to run a stage.
void Area::BecomeScenery() {
    SetEnabled(false);
    barricadeObject->SetActive(false);
}

// Both keys begin with idRoot, so areas with the same idRoot share their saved stage and name.
void Area::Load() {
    _currentStageIndex = LoadSavedIndex(idRoot + kStageIndexKey, stages.size());
    _areaNameIndex = LoadSavedIndex(idRoot + kNameIndexKey, AreaManager::kMostAreas);
}

void Area::SaveStageIndex() const {
    BrindleSave::Save(_currentStageIndex, idRoot + kStageIndexKey);
}

// The index stays within the list because IncreaseStageProgress turns to FinishArea at the last
// stage instead of counting on.
Area::Stage& Area::GetCurrentStage() const {
    return *stages.at(_currentStageIndex);
}

// Pieces finished in this area: stage index 1 with 2 pieces done gives 1 * 3 + 2 = 5.
int Area::GetAreaPieceProgress() const {
    return _currentStageIndex * kPiecesPerStage + GetCurrentStage().CurrentPieceIndex();
}

// Takes the first stage's length for all three: pieces of 24.1 make stages of 72.3 and an area of
// 216.9.
float Area::GetAreaWidth() const {
    return stages.front()->GetStageLength() * kStages;
}

bool Area::IsInMiniBossStage() const {
    return GetCurrentStage().IsInMiniBossStage();
}

// Lays the stages end to end along x and keeps their y and z. The step is the first stage's
// length, so with pieces of 24.1 they stand at 0, 72.3 and 144.6.
void Area::SetStagePositioning() const {
    float x = 0;
    for (const Ref<Stage>& stage : stages) {
        const Vec3 position = stage->Self().LocalPosition();
        stage->Self().SetLocalPosition({x, position.y, position.z});
        x += stages.front()->GetStageLength();
    }
}

void Area::Subscribe() {
    IntroduceArea();
    GameEvents::OnVehicleStop.Add(_whileSubscribed, [this] { IncreasePieceProgress(); });
    _zmManager->OnStartedGame.Add(_whileSubscribed, [this] { SpawnZombies_OnStartedGame(); });
}

void Area::IntroduceArea() {
    // When this runs as the vehicle start handler that IncreaseStageProgress added, removing it
    // keeps the title from coming back at every later start.
    GameEvents::OnVehicleStart.Remove(this, &Area::IntroduceArea);
    _zmManager->HuntUI().IntroduceNewAreaText(
        fmt::format("{}.{} {}", _normalizedIndex, _currentStageIndex + 1, GetAreaName()));
}

void Area::SpawnZombies_OnStartedGame() {
    // The level rises by one with each piece and runs on across areas: with two areas finished,
    // the first piece of the second stage has level 3 + 2 * 9 = 21.
    const int level = GetAreaPieceProgress() + _areaManager->CurrentAreaIndex() * kPieces;
    Log::Info("Value: {}", level);
    StartRoutine(_zmManager->SpawnZombie(level));
    // The last piece of the last stage passes the mini boss test too, so the boss has to be tested
    // first.
    if (IsInBossStage()) {
        Log::Info("Boss Stage started..");
        StartRoutine(_zmManager->SpawnBoss(level * bossLevelFactor, bossIndex));
    } else if (IsInMiniBossStage()) {
        Log::Info("Mini Boss Stage started..");
        StartRoutine(_zmManager->SpawnMiniBoss(level * miniBossLevelFactor, miniBossIndex, miniBossCount));
    }
}

void Area::IncreasePieceProgress() {
    // The piece is counted before the checkpoint test, so the third stop of a stage is the one
    // that passes it.
    GetCurrentStage().IncreasePieceProgress();
    _zmManager->AddExperience();
    _zmManager->HuntUI().ActivateStartButton(true);
    _zmManager->TryOfferFuel();

    const bool isCheckpoint = GetCurrentStage().ArrivedCheckpoint();
    const auto phase = isCheckpoint ? &Area::ProcessStagePhase : &Area::ProcessPiecePhase;
    // With no zombie left there may be no clearing to wait for, so the phase runs now. Otherwise
    // it is added as a handler, and each phase begins by removing itself so that it settles one
    // stop.
    if (_zmManager->AliveZombieCount() == 0) return (this->*phase)();
    _zmManager->SetIsInForcedCombat(isCheckpoint);
    _zmManager->OnZombiesCleared.Add(this, phase);
}

void Area::ProcessPiecePhase() {
    _zmManager->OnZombiesCleared.Remove(this, &Area::ProcessPiecePhase);
    _zmManager->HideVehicleHealthbar();
    _zmManager->AnnounceOverVehicle("Clear Bonus");
    _zmManager->GiveStarReward(clearBonusStars);
}

void Area::ProcessStagePhase() {
    _zmManager->OnZombiesCleared.Remove(this, &Area::ProcessStagePhase);
    // The reward has to be looked up before the stage index changes: FinishArea sets it back to 0,
    // and the count of 9 would be lost.
    TryGiveAreaResourceReward();
    _zmManager->HideVehicleHealthbar();
    _zmManager->SetIsInForcedCombat(false);
    IncreaseStageProgress();
}

void Area::TryGiveAreaResourceReward() const {
    // The first matching entry ends the search, so a second entry with the same count is not paid.
    for (const AreaResourceReward& entry : areaResourceRewards) {
        if (!entry.CheckAndGiveReward(GetAreaPieceProgress())) continue;
        const ResourceSO& resource = *entry.reward.resource;
        GameEvents::OnCollectEffect.Raise(resource.GetResourceType(), _zmManager->GetVehicleScreenPosition(),
                                          1);
        _zmManager->SpawnLootUI_InLootArea(resource.ResourceSprite(),
                                           fmt::format("+{}", entry.reward.amount));
        return;
    }
}

void Area::IncreaseStageProgress() {
    _zmManager->SaveVehiclePosition();
    _zmManager->SaveLevelProgress();
    _zmManager->HuntUI().EnableInventory();
    _zmManager->CenterCameraY_OnEnableInventory();
    // Tested before the index is raised, so the index never reaches kStages.
    if (IsInLastStage()) return FinishArea();

    ++_currentStageIndex;
    SaveStageIndex();
    SaveSystem::WriteSoon();
    AnnounceCleared("Stage Cleared!");
    // The next stage's title waits until the vehicle starts again.
    GameEvents::OnVehicleStart.Add(this, &Area::IntroduceArea);
}

void Area::FinishArea() {
    ActivateAreaClearUI();
    // The caller has just saved the level progress, so the reset must come after that save to be
    // what remains.
    _zmManager->Progress().ResetProgress();
    _currentStageIndex = 0;
    SaveStageIndex();
    // The name index grows without wrapping here; GetAreaName wraps it, so with two names the
    // index 3 gives the second.
    BrindleSave::Save(++_areaNameIndex, idRoot + kNameIndexKey);
    SaveSystem::WriteSoon();
    // Comes last because it unsubscribes this area and makes the next one active.
    _areaManager->FinishArea();
}

void Area::AnnounceCleared(std::string_view headline) const {
    _zmManager->AnnounceOverVehicle(fmt::format("{}{}", headline, ZombieHuntUI::GetProgressSavedTextData()));
}

void Area::Stage::Describe(Fields& fields) {
    fields.Optional("pieceLength", pieceLength);
}

void Area::Stage::Expose(Operations& operations) {
    operations.Add("SetPiecePositioning", this, &Stage::SetPiecePositioning);
}

// Sets the whole local position, not just x. Sibling order decides the place: with a length of
// 24.1 the pieces stand at 0, 24.1 and 48.2.
void Area::Stage::SetPiecePositioning() const {
    for (Object* piece : Self().Children()) {
        piece->SetLocalPosition(kRight * (pieceLength * static_cast<float>(piece->SiblingIndex())));
    }
}

}  // namespace brindle
