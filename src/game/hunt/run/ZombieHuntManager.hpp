#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/navigation/Crowd.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/hunt/loot/ZombieLootCounters.hpp"
#include "game/hunt/screens/Healthbar.hpp"
#include "game/hunt/zombies/Zombie.hpp"

namespace brindle {

class Camera;
class EnemyIndicatorManager;
class LootUI;
class TotalCollectPanel;
class Vehicle;
class VehicleController;
class Vignette;
class ZombieHuntProgress;
class ZombieHuntUI;

/// Where a boss's health bar is made.
struct ZombieBossHealthbarContext {
    Ref<Object> parent;
    Vec2 position{0};
    TemplateOf<BossHealthbar> healthbarPrefab;

    void Describe(Fields& fields);
};

/// Runs the hunt for as long as its scene is loaded: the vehicle and its rangers, one run for each fuel, the
/// waves (ZombieWaves.cpp) and what kills pay (KillRewards.cpp). What a stop means is up to the active
/// `Area`.
class ZombieHuntManager final : public Component {
public:
    /// In place of a boss's index: any of them.
    static constexpr int kRandomBoss = -1;

    Event<> OnStartedGame;
    /// Whenever the last live zombie has gone, also in the middle of a wave.
    Event<> OnZombiesCleared;

    void Describe(Fields& fields) override;
    void Construct(PoolManager& poolManager, IViewController& viewController,
                   ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager);
    void OnEnable() override;
    void Update() override;
    void Start() override;
    void OnDestroy() override;

    // Runs
    void StartGame();
    bool CanStartGame() const;
    bool HasVehicleFuel() const;
    /// A checkpoint has been reached, and waits for its zombies to be cleared.
    bool IsInForcedCombat() const { return _isInForcedCombat; }
    void SetIsInForcedCombat(bool isForced);
    void ActivateButtonInteractableByFuelStatus() const;
    void TryOfferFuel() const;
    void FinishArea_OnSuccess();

    void SaveVehiclePosition() const;
    void HideVehicleHealthbar() const;
    void AddExperience() const;
    void SaveLevelProgress() const;
    void CenterCameraY_OnEnableInventory();
    Vec2 GetVehicleScreenPosition() const;
    /// Says the line at the end of a phase over the vehicle, where a squat screen would have it on the
    /// vehicle.
    void AnnounceOverVehicle(std::string_view line) const;
    Camera& ZombieHuntCamera() const { return *zombieHuntCamera; }
    ZombieHuntUI& HuntUI() const { return *_zombieHuntUI; }
    ZombieHuntProgress& Progress() const { return *_zombieHuntProgress; }

    // Waves
    int AliveZombieCount() const { return _aliveZombieCount; }
    Routine SpawnZombie(int levelValue);
    Routine SpawnMiniBoss(int levelValue, int bossIndex, int spawnCount);
    Routine SpawnBoss(int levelValue, int bossIndex);
    Zombie& SpawnBossFromPool(int levelValue, int bossIndex);
    /// For a zombie that has died or vanished.
    void RemoveZombie(const Zombie& zombie);

    // Rewards
    void GiveZombieLoot(Vec3 zombieDeathPosition, int totalLevel);
    /// A bonus, which the result panel does not count.
    void GiveStarReward(int amount);
    void SpawnLootUI_InLootArea(Sprite sprite, std::string_view text) const;

private:
    void SpawnVehicle(const Template& vehicleObj);
    void LoadVehiclePosition() const;
    void LoadRangersInVehicle() const;
    void FillRangersInVehicle() const;
    void SpawnRangerInVehicle(const Template& ranger) const;
    void ClearRangerInVehicle(const std::string& rangerNameId) const;
    void DisableFuelPopup(BigAmount amount) const;
    void SetVignette() const;
    void TweenCameraY(float y);
    void FrameWaitingVehicle();
    void FrameVehicle();
    /// The camera's height at which the vehicle's middle stands at that height of the screen.
    float CameraYShowingVehicleAt(float height) const;
    void CenterCameraY_OnDisableInventory();
    void OpenPendingChest();
    void ActivateTotalCollectPanel_OnWin() const;
    void ActivateTotalCollectPanel_OnLose() const;

    Zombie& Spawn(PoolData& pool, int level, float spread, float indicatorScale, Color indicatorColor);
    Vec3 GetRandomZombieSpawnPosition(float multiplier) const;
    int ChooseBossPool(int bossIndex) const;
    void AddBossHealthBar(Zombie& boss) const;
    static void SetBossHealthBar(BossHealthbar& bar, const Zombie& boss);
    static void DestroyHealthBar(BossHealthbar& bar) { bar.Self().Destroy(); }

    void GiveStar(int value);
    void GiveCoin();
    void GiveMoney(int value);
    std::function<void()> ShowLootOnArrival(const ResourceSO& resource, BigAmount prize) const;
    /// A pickup that flies from the last body to the vehicle; `onCollectPrize` runs when it arrives.
    void SpawnPrize3D(ResourceType index, std::function<void()> onCollectPrize) const;
    void SpawnStar3D(std::function<void()> onCollectPrize) const;
    void ShowFuelSpent() const;
    LootUI& SpawnLootUI(Object& parent) const;

    /// The fewest and the most of a wave.
    std::vector<int> zombieSpawnCount{25, 35};
    float minDistance = 5;
    float spawnRadius = 10;
    /// A kill pays a star, and one more for each of these levels.
    int levelsPerStar = 0;
    /// Beside its stars, a kill may pay a coin, or else money.
    float coinChance = 0;
    float moneyChance = 0;
    /// Money is the town's income times the logarithm of the level plus this.
    int moneyLevelOffset = 0;
    Ref<VehicleController> vehicleController;
    Ref<Object> zombieSpawnPointDetector;
    Ref<Camera> zombieHuntCamera;
    Ref<EnemyIndicatorManager> indicatorManager;
    ZombieBossHealthbarContext healthbarCtx;
    Ref<Vignette> volume;
    /// How far the largest vehicle reaches from its middle: up the road, to its roof, and to either side.
    Vec3 vehicleReach{0};

    PoolManager* _poolManager = nullptr;
    IViewController* _viewController = nullptr;
    SettingsManager* _settingsManager = nullptr;
    Ref<ZombieHuntUI> _zombieHuntUI;
    Ref<ZombieHuntProgress> _zombieHuntProgress;
    Ref<TotalCollectPanel> _totalCollectPanel;
    ResourceSO* _fuel = nullptr;
    ResourceSO* _star = nullptr;
    ResourceSO* _money = nullptr;
    ResourceSO* _coin = nullptr;

    Ref<Vehicle> _currentVehicle;
    float _cameraInitialY = 0;
    float _drivingCameraY = 0;
    /// The screen that the waiting camera's height was found for, and the one that the interface was last
    /// seen on.
    Vec2 _framedFor{0};
    Vec2 _laidOutFor{0};
    bool _isCameraWaiting = true;
    Tween _cameraTween;
    RoutineHandle _winDelay;
    bool _isInForcedCombat = false;
    int _aliveZombieCount = 0;
    Vec3 _currentZombiePos{0};
    ZombieLootCounters _zombieLootCounters;
    Herd _herd{Zombie::kKeepApartRadius, Zombie::kEaseApartRate};
};

}  // namespace brindle
