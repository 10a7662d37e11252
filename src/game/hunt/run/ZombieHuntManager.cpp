#include "game/hunt/run/ZombieHuntManager.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/hunt/areas/ZombieHuntProgress.hpp"
#include "game/hunt/garage/RangerContainerUI.hpp"
#include "game/hunt/screens/TotalCollectPanel.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"
#include "game/hunt/vehicle/VehicleController.hpp"
#include "game/hunt/zombies/EnemyIndicatorManager.hpp"

namespace brindle {
namespace {

constexpr std::string_view kVehiclePositionKey = "vehicle_position";
/// Driving, the camera rises so that more of the road ahead shows; no further than keeps the vehicle this
/// many screen units over START, which comes back at each stop: about its height.
constexpr float kDrivingCameraY = 12.5F;
constexpr float kDrivingOverStart = 200;
constexpr float kCameraSeconds = 0.5F;
/// How high a vehicle's middle stands over its wheels' foot.
constexpr float kVehicleMiddle = 0.8F;
constexpr float kWinDelaySeconds = 0.5F;

}  // namespace

void ZombieBossHealthbarContext::Describe(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("position", position);
    fields.Required("healthbarPrefab", healthbarPrefab);
}

void ZombieHuntManager::Describe(Fields& fields) {
    fields.Optional("zombieSpawnCount", zombieSpawnCount);
    fields.Expect(zombieSpawnCount.size() == 2, "zombieSpawnCount", "the fewest and the most");
    fields.Optional("minDistance", minDistance);
    fields.Optional("spawnRadius", spawnRadius);
    fields.Required("levelsPerStar", levelsPerStar);
    fields.Expect(levelsPerStar > 0, "levelsPerStar", "above 0");
    fields.Required("coinChance", coinChance);
    fields.Required("moneyChance", moneyChance);
    fields.Required("moneyLevelOffset", moneyLevelOffset);
    fields.Required("vehicleController", vehicleController);
    fields.Required("zombieSpawnPointDetector", zombieSpawnPointDetector);
    fields.Required("zombieHuntCamera", zombieHuntCamera);
    fields.Required("indicatorManager", indicatorManager);
    fields.Required("healthbarCtx", healthbarCtx);
    fields.Required("volume", volume);
    fields.Required("vehicleReach", vehicleReach);
}

void ZombieHuntManager::Construct(PoolManager& poolManager, IViewController& viewController,
                                  ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager) {
    _poolManager = &poolManager;
    _viewController = &viewController;
    _settingsManager = &settingsManager;
    _fuel = resourceSoHandler.fuelResourceSo;
    _star = resourceSoHandler.starResourceSo;
    _money = resourceSoHandler.moneyResourceSo;
    _coin = resourceSoHandler.coinResourceSo;
    _zombieHuntUI = viewController.GetView<ZombieHuntUI>();
    _zombieHuntProgress = viewController.GetView<ZombieHuntProgress>();
    _totalCollectPanel = viewController.GetView<TotalCollectPanel>();
}

void ZombieHuntManager::OnEnable() {
    ListenWhileEnabled(GameEvents::OnSpawnVehicle, &ZombieHuntManager::SpawnVehicle);
    ListenWhileEnabled(GameEvents::OnVehicleDie, &ZombieHuntManager::ActivateTotalCollectPanel_OnLose);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &ZombieHuntManager::OpenPendingChest);
    ListenWhileEnabled(_fuel->OnValueChanged, &ZombieHuntManager::ActivateButtonInteractableByFuelStatus);
    ListenWhileEnabled(_fuel->OnIncrease, &ZombieHuntManager::DisableFuelPopup);
    ActivateButtonInteractableByFuelStatus();
}

// A wave walks straight at the vehicle, so those who gather round it ease apart rather than into one heap.
void ZombieHuntManager::Update() {
    FrameWaitingVehicle();
    if (Clock::Delta() <= 0) return;
    Zombie::fighting.ForEach([this](Zombie& zombie) { _herd.Add(zombie.Self()); });
    _herd.EaseApart(Clock::Delta());
}

void ZombieHuntManager::Start() {
    LoadVehiclePosition();
    // For the interface as it has stood since the town showed; again a frame later, once it is surely laid
    // out.
    FrameVehicle();
    _zombieHuntUI->Initialize(*this, [this] { StartGame(); });
    _zombieHuntProgress->InitializeProgress();
    TryOfferFuel();
    for (const RangerContainerUI* tile : _zombieHuntUI->RangerTiles()) {
        tile->GetRangerCard().OnEquipRequest.Add(this, &ZombieHuntManager::SpawnRangerInVehicle);
        tile->GetRangerCard().OnUnequipRequest.Add(this, &ZombieHuntManager::ClearRangerInVehicle);
    }
}

void ZombieHuntManager::OnDestroy() {
    if (_zombieHuntUI) _zombieHuntUI->ClearRun();
}

void ZombieHuntManager::SpawnVehicle(const Template& vehicleObj) {
    if (_currentVehicle) {
        _zombieHuntUI->ClearVehicleSlots();
        _currentVehicle->Self().Destroy();
    }
    _currentVehicle = &vehicleObj.Instantiate(&vehicleController->Self()).Get<Vehicle>();
    _currentVehicle->Initialize(*_viewController, *_poolManager, *_settingsManager,
                                vehicleController->HealthBar());
    _currentVehicle->onDamage.Add(this, &ZombieHuntManager::SetVignette);
    vehicleController->SetVehicle(*_currentVehicle);
    SetVignette();
    LoadVehiclePosition();
    LoadRangersInVehicle();
}

void ZombieHuntManager::LoadVehiclePosition() const {
    Vec3 position = vehicleController->Self().LocalPosition();
    position.x = BrindleSave::Load(kVehiclePositionKey, 0.0F);
    vehicleController->Self().SetLocalPosition(position);
}

void ZombieHuntManager::SaveVehiclePosition() const {
    BrindleSave::Save(vehicleController->Self().LocalPosition().x, kVehiclePositionKey);
}

void ZombieHuntManager::LoadRangersInVehicle() const {
    for (RangerContainerUI* tile : _zombieHuntUI->GetEquippedRangerCards()) {
        if (!_currentVehicle->AddRangerToVehicle(tile->GetRangerCard().rangerObj)) tile->UnequipRanger();
    }
}

void ZombieHuntManager::FillRangersInVehicle() const {
    for (RangerContainerUI* tile : _zombieHuntUI->GetAvailableRangerCards()) {
        if (_currentVehicle->GetAvailableSlotCount() > 0) tile->EquipRanger();
    }
}

void ZombieHuntManager::SpawnRangerInVehicle(const Template& ranger) const {
    if (_currentVehicle) _currentVehicle->AddRangerToVehicle(ranger);
}

void ZombieHuntManager::ClearRangerInVehicle(const std::string& rangerNameId) const {
    if (_currentVehicle) _currentVehicle->RemoveRangerInVehicle(rangerNameId);
}

bool ZombieHuntManager::HasVehicleFuel() const {
    return _fuel->CanAfford(1);
}

bool ZombieHuntManager::CanStartGame() const {
    return _currentVehicle && _currentVehicle->IsAlive() && !vehicleController->IsMoving() &&
           HasVehicleFuel();
}

void ZombieHuntManager::StartGame() {
    if (!CanStartGame()) return;
    _fuel->Decrease(1);
    ShowFuelSpent();
    vehicleController->StartVehicle();
    FillRangersInVehicle();
    _zombieHuntProgress->SetSliderTween(VehicleController::kRunSeconds);
    _zombieHuntUI->UpdateUI_OnStartGame();
    CenterCameraY_OnDisableInventory();
    OnStartedGame.Raise();
}

void ZombieHuntManager::SetIsInForcedCombat(bool isForced) {
    _isInForcedCombat = isForced;
    _zombieHuntUI->SetClearWarningText(isForced);
    ActivateButtonInteractableByFuelStatus();
}

void ZombieHuntManager::ActivateButtonInteractableByFuelStatus() const {
    _zombieHuntUI->SetStartButtonInteractable(HasVehicleFuel() && !_isInForcedCombat);
}

void ZombieHuntManager::TryOfferFuel() const {
    _zombieHuntUI->SetOfferFuelButtonStatus(!HasVehicleFuel());
}

void ZombieHuntManager::DisableFuelPopup(BigAmount /*amount*/) const {
    _zombieHuntUI->SetOfferFuelButtonStatus(false);
}

void ZombieHuntManager::FinishArea_OnSuccess() {
    // A run started now would burn fuel behind the result panel.
    _zombieHuntUI->EndRun();
    _winDelay = BrindleExtensions::DelayRoutine(*this, kWinDelaySeconds, [this] {
        ActivateTotalCollectPanel_OnWin();
        _zombieHuntUI->SpawnChest(true);
    });
}

// The area is saved as finished, so its chest could never be won again.
void ZombieHuntManager::OpenPendingChest() {
    if (!_winDelay.IsRunning()) return;
    _winDelay.Stop();
    _zombieHuntUI->SpawnChest(true);
}

void ZombieHuntManager::ActivateTotalCollectPanel_OnWin() const {
    _totalCollectPanel->Init(_zombieLootCounters, true);
}

void ZombieHuntManager::ActivateTotalCollectPanel_OnLose() const {
    _zombieHuntUI->EndRun();
    _totalCollectPanel->Init(_zombieLootCounters, false);
}

void ZombieHuntManager::HideVehicleHealthbar() const {
    vehicleController->HealthBar().Hide();
}

void ZombieHuntManager::SetVignette() const {
    volume->SetWeight(1 - _currentVehicle->GetHealthRatio());
}

void ZombieHuntManager::AddExperience() const {
    _zombieHuntProgress->Levels().AddExperience(1);
}

void ZombieHuntManager::SaveLevelProgress() const {
    _zombieHuntProgress->Levels().Save();
}

void ZombieHuntManager::CenterCameraY_OnEnableInventory() {
    _isCameraWaiting = true;
    TweenCameraY(_cameraInitialY);
}

void ZombieHuntManager::CenterCameraY_OnDisableInventory() {
    _isCameraWaiting = false;
    TweenCameraY(_drivingCameraY);
}

// The framing is found again when the screen changes, a frame later, since the interface is laid out for a
// new screen at the end of the frame.
void ZombieHuntManager::FrameWaitingVehicle() {
    if (Screen::Size() == _framedFor) return;
    if (Screen::Size() != std::exchange(_laidOutFor, Screen::Size())) return;
    _framedFor = Screen::Size();
    FrameVehicle();
}

// Waiting, the vehicle stands halfway between the area's name and START; driving, clear over START. A squat
// screen gives the interface more of its height, so there the camera comes down further.
void ZombieHuntManager::FrameVehicle() {
    _cameraInitialY = CameraYShowingVehicleAt(_zombieHuntUI->WaitingHeight());
    _drivingCameraY =
        std::min(kDrivingCameraY, CameraYShowingVehicleAt(_zombieHuntUI->StartTop() + kDrivingOverStart));
    _cameraTween.Stop();
    Vec3 at = zombieHuntCamera->Self().LocalPosition();
    at.y = _isCameraWaiting ? _cameraInitialY : _drivingCameraY;
    zombieHuntCamera->Self().SetLocalPosition(at);
}

float ZombieHuntManager::CameraYShowingVehicleAt(float height) const {
    const Camera& camera = *zombieHuntCamera;
    // The camera rides with the vehicle; rising by one shows it as a point one lower would be shown.
    const Vec3 vehicle = vehicleController->Position() + Vec3(0, kVehicleMiddle, 0);
    const float seen = camera.WorldToScreen(vehicle).y;
    const float pointsPerRise = seen - camera.WorldToScreen(vehicle - Vec3(0, 1, 0)).y;
    return camera.Self().LocalPosition().y + ((seen - height) / pointsPerRise);
}

// The local height, because the rig that carries the camera may be shaking.
void ZombieHuntManager::TweenCameraY(float y) {
    _cameraTween.Stop();
    _cameraTween = Tween::LocalY(*zombieHuntCamera, y, kCameraSeconds).Eased(Ease::OutSine);
}

Vec2 ZombieHuntManager::GetVehicleScreenPosition() const {
    return zombieHuntCamera->WorldToScreen(vehicleController->Position());
}

void ZombieHuntManager::AnnounceOverVehicle(std::string_view line) const {
    _zombieHuntUI->SetEndPhaseText(true, line);
    // The top of the screen shows the road ahead, so the nose's roof is the highest the vehicle reaches.
    float top = 0;
    for (const float side : {-vehicleReach.z, vehicleReach.z}) {
        const Vec3 roof = vehicleController->Position() + Vec3(vehicleReach.x, vehicleReach.y, side);
        top = std::max(top, zombieHuntCamera->WorldToScreen(roof).y);
    }
    _zombieHuntUI->KeepEndPhaseOver(top);
}

}  // namespace brindle
