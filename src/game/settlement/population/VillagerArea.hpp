#pragma once

#include "game/settlement/villagers/Villager.hpp"

namespace brindle {

class ResourceSO;
class Workshop;
struct ResourceSoHandler;

/// A town's population: it spawns the villagers, gives each a house and workshops to go to, and pays the
/// coins that they earn by sleeping.
class VillagerArea final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ServingArea& servingArea, VillagerUpgradeSo& villagerUpgradeSo, PoolManager& poolManager,
                   ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer);
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    /// A newcomer, or else a villager who lived here before and appears at home.
    void SpawnHuman(bool isNewcomer);
    const std::vector<Ref<Villager>>& Villagers() const { return _villagers; }
    int GetVillagerCount() const { return static_cast<int>(_villagers.size()); }

    /// Where the next villager should work; null when no workshop takes any.
    Workshop* GetAvailableActiveWorkshop();

    /// Pays a completed sleep.
    void CoinAdd(Vec3 villagerPos, int value);
    /// Sets, and stores, the coins for one sleep.
    void IncreaseTaxMultiplier(float value);
    void ResetData();

private:
    std::string TaxKey() const { return id + "tax"; }

    std::string id;
    TemplateOf<Villager> villager;
    Ref<Object> spawnPoints;
    std::vector<Ref<Workshop>> workShops;
    std::vector<Ref<House>> houseObjectsPoses;

    VillagerTown _town;
    ResourceSO* _coin = nullptr;
    std::vector<Ref<Villager>> _villagers;
    /// The workshops that are next in turn, from the back.
    std::vector<Ref<Workshop>> _activeWorkshops;
    float _multiplierTax = 1;
};

}  // namespace brindle
