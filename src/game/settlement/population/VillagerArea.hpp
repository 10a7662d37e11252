#pragma once

#include "engine/ui/Sprite.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/settlement/population/LevelDataSO.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {

class GateController;
class GovernmentPanel;
class OfflinePanel;
class ResourceSO;
class VillagerAreaZombie;
class VillagerAreaZombieSpawn;
class VillagerResource;
class Workshop;
class WorkshopUpgradeDatabase;
struct ResourceSoHandler;

/// A town's population: it admits newcomers, gives each villager a house and workshops to go to, and pays the
/// coins that they earn by sleeping. Only their number is saved; at the next start as many wake at home.
class VillagerArea final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ServingArea& servingArea, IViewController& viewController,
                   VillagerUpgradeSo& villagerUpgradeSo, PoolManager& poolManager,
                   ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer,
                   LevelDataSO& levelData);
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    const std::string& Id() const { return id; }

    /// A newcomer, who runs to the gate, or else a villager who lived here before and appears at home. Null
    /// when there is no bed, or for a newcomer beyond the limit.
    Villager* SpawnHuman(bool isNewcomer);
    const std::vector<Ref<Villager>>& Villagers() const { return _villagers; }
    int GetVillagerCount() const { return static_cast<int>(_villagers.size()); }
    int VillagerMaxCount() const { return _limitHouseCount; }
    bool IsVillagerLimit() const { return _spawnHumanCount >= _limitHouseCount; }
    /// In the order in which they are filled.
    const std::vector<Ref<House>>& Houses() const { return houseObjectsPoses; }
    bool HasZombies() const { return static_cast<bool>(zombieSpawn); }
    /// Null when the town has no zombie alive.
    VillagerAreaZombie* GetRandomZombie() const;

    /// Pays a completed sleep.
    void CoinAdd(Vec3 villagerPos, int value);
    /// Sets, and stores, the coins for one sleep.
    void IncreaseTaxMultiplier(float value);
    void ResetData();

    // In VillagerAssignment.cpp.
    /// Adding or removing a workshop starts all priorities afresh; removing one that is not listed does
    /// nothing.
    void AddWorkShop(Workshop& workshop);
    void RemoveWorkShop(Workshop& workshop);
    /// Where the next villager should work; null when no workshop takes any.
    Workshop* GetAvailableActiveWorkshop();

private:
    std::string TaxKey() const { return id + "tax"; }
    std::string FirstGameKey() const { return id + "isFirstGame"; }

    void SpawnHouseHack() { SpawnHuman(true); }
    /// As many villagers as the content lets any town admit, or as many as the beds of this one.
    int MostVillagers() const;
    House* GetAvailableHouse() const;
    void SendToGate(Villager& newcomer);

    void SetWorkshops();
    void SetWorkshopsWaitingCapacity();
    void CreateActiveWorkshops();

    std::string id;
    Ref<Object> spawnPoints;
    Ref<GateController> gate;
    Ref<VillagerAreaZombieSpawn> zombieSpawn;
    std::vector<Ref<Workshop>> workShops;
    std::vector<Ref<House>> houseObjectsPoses;
    Sprite coinIcon;
    WorkshopUpgradeDatabase* workshopUpgradeDatabase = nullptr;
    SceneSettingsSO* sceneSettingsSo = nullptr;
    /// The villagers that a town starts with, the first time that it is played.
    int firstNewcomers = 0;

    VillagerTown _town;
    LevelDataSO* _levelData = nullptr;
    ResourceSO* _coin = nullptr;
    Ref<GovernmentPanel> _governmentPanel;
    Ref<VillagerResource> _villagerResource;
    Ref<OfflinePanel> _offlinePanel;

    std::vector<Ref<Villager>> _villagers;
    /// What is left of this round of workshops, from the back.
    std::vector<Ref<Workshop>> _activeWorkshops;
    int _limitHouseCount = 1;
    /// Villagers admitted to this town, in this run and earlier ones.
    int _spawnHumanCount = 0;
    bool _isFirstGame = false;
    /// A workshop has left the round at its top in this town.
    bool _hasFinishedWorkshop = false;
    float _multiplierTax = 1;
};

}  // namespace brindle
