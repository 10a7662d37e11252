#pragma once

#include <deque>
#include <vector>

#include "engine/core/BigAmount.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/inventory/Inventory.hpp"
#include "game/settlement/serving/Order.hpp"
#include "game/settlement/serving/QueueSystem.hpp"

namespace brindle {

class PoolManager;
class ProductionMachine;
class ResourceSO;
class Server;
class SettingsManager;
class StatController;
struct ResourceSoHandler;

/// A town's counter and the yard behind it. It owns the villagers' queues and the open orders, knows the
/// machines, and spawns the servers who bring them together. Only the number of servers is saved.
class ServingArea final : public Component {
public:
    static constexpr int kQueuePlaces = 25;

    Event<> OnUnlockProductionMachine;

    void Describe(Fields& fields) override;
    void Construct(ResourceSoHandler& resourceSoHandler, Inventory& inventory, PoolManager& poolManager,
                   OrderDatabase& orderDatabase, SettingsManager& settingsManager,
                   IViewController& viewController);
    void OnEnable() override;
    void Start() override;

    int QueueCount() const { return static_cast<int>(queuePoints.size()); }
    /// Sends the villager to the end of the shortest queue.
    void AddToQueue(Villager& villager);
    /// Reserves the next villager who stands ready to order; null when there is none.
    Villager* GetFrontFromQueue();

    /// Draws a blank order for the goods of an active machine, of which there must be one.
    Order GetOrder();
    void AddOrder(VillagerOrderData orderData) { _activeOrders.push_back(std::move(orderData)); }
    bool HasAnyOrder() const { return !_activeOrders.empty(); }
    int GetOrderCount() const { return static_cast<int>(_activeOrders.size()); }
    const VillagerOrderData& GetOrderAt(int index) const { return _activeOrders.at(index); }
    /// Takes on one item of an open order, which closes with its last.
    VillagerOrderData ExecuteNextOrder(int index);
    void RemoveOrderFromActiveOrders(int index) { _activeOrders.erase(_activeOrders.begin() + index); }

    const std::vector<Ref<ProductionMachine>>& AllProductionMachines() const { return allProductionMachines; }
    /// The unlocked ones, in the order in which they were opened.
    const std::vector<Ref<ProductionMachine>>& ActiveProductionMachines() const {
        return _productionMachines;
    }
    bool HasActiveProductionMachine() const { return !_productionMachines.empty(); }
    ProductionMachine* GetProductionMachineWithType(EOrderType type) const;
    void AddProductionMachine(ProductionMachine& machine);
    /// The income of the active machines together.
    BigAmount ActiveMachineIncome() const;
    /// The average income of the active machines, or 1 when they earn nothing.
    BigAmount AllActiveMachineIncome() const;
    bool IsLastUpgrade() const;
    bool HasAllIsMax() const;

    Object& GetAiTargetSlotNearest(Vec3 target) const;
    Object& GetNearTipBoxPos(Vec3 position) const;

    /// With the box effect, the server waits in a drop-in box until the player opens it.
    Server& SpawnAIServer(const TemplateOf<Server>& serverTemplate, bool spawnBoxEffect, bool savePersistent);
    /// The town's offers hire at most this many AI servers, so no more are re-created from the save.
    void AllowAIServers(int most) { _mostAIServers = most; }
    Server& SpawnHeroServer() { return SpawnServer(serverHero, false, *playerStatController); }
    Server* HeroServer() const { return _heroServer.Get(); }
    /// The hero first.
    const std::vector<Ref<Server>>& Servers() const { return _servers; }
    StatController& GetAIStatController() const { return *aiStatController; }
    Inventory& PlayerInventory() const { return *_inventory; }
    PoolManager& PoolManagerRef() const { return *_poolManager; }

    static void LevelUpControl();
    void ResetData();

private:
    void BuildQueues();
    void RefillOrderList();
    Server& SpawnServer(const TemplateOf<Server>& serverTemplate, bool spawnBoxEffect, StatController& stats);

    TemplateOf<Server> serverHero;
    TemplateOf<Server> serverPleb;
    std::vector<Ref<Object>> queuePoints;
    std::vector<QueuePointDirection> queuePointDirections;
    std::vector<Ref<ProductionMachine>> allProductionMachines;
    /// Where servers stand at the counter.
    std::vector<Ref<Object>> aiTargetSlot;
    /// Where servers appear, and wait when there is nothing to do.
    std::vector<Ref<Object>> serverSlots;
    std::vector<Ref<Object>> tipBoxPoses;
    Ref<StatController> playerStatController;
    Ref<StatController> aiStatController;

    std::deque<VillagerQueueSystem> _queueSystem;
    std::vector<Ref<ProductionMachine>> _productionMachines;
    std::vector<Ref<Server>> _servers;
    int _mostAIServers = 0;
    Ref<Server> _heroServer;
    /// The bag from which new orders draw their goods.
    std::vector<EOrderType> _orderList;
    std::vector<VillagerOrderData> _activeOrders;

    ResourceSO* _moneyResource = nullptr;
    Inventory* _inventory = nullptr;
    IViewController* _viewController = nullptr;
    OrderDatabase* _orderDatabase = nullptr;
    Ref<PoolManager> _poolManager;
    Ref<SettingsManager> _settingsManager;
};

}  // namespace brindle
