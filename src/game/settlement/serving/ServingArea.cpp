/*
 * Runs the serving area: it lines up villagers, keeps the open orders and the unlocked machines,
 * and spawns the servers who work through them. Construct supplies what Start uses; Start builds
 * the queues, spawns the hero and then restores the saved AI servers. Idle servers ask
 * GetFrontFromQueue for a villager first and then try the open orders, whose items
 * ExecuteNextOrder books one at a time. AddProductionMachine widens the choice of goods that
 * GetOrder deals out. While enabled, the area also answers income and upgrade queries through
 * GameFunc.
 */
#include "game/settlement/serving/ServingArea.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/stats/StatController.hpp"
#include "game/rewards/wardrobe/InventoryPanel.hpp"
#include "game/settlement/SavedCount.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

constexpr float kQueueSpacing = 0.75F;
constexpr const char* kServerCountKey = "AIServerCount";

void DescribePoints(Fields& fields, std::string_view name, std::vector<Ref<Object>>& points) {
    fields.Required(name, points);
    fields.Expect(!points.empty(), name, "at least one point");
}

// The list must not be empty, since the result of min_element is dereferenced; DescribePoints
// states that expectation for the lists used here. On a tie the earlier point wins.
Object& NearestPoint(const std::vector<Ref<Object>>& points, Vec3 position) {
    return **std::min_element(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return glm::distance(a->Position(), position) < glm::distance(b->Position(), position);
    });
}

}  // namespace

void ServingArea::Describe(Fields& fields) {
    fields.Required("serverHero", serverHero);
    fields.Required("serverPleb", serverPleb);
    DescribePoints(fields, "queuePoints", queuePoints);
    fields.Required("queuePointDirections", queuePointDirections);
    // BuildQueues walks both lists with one index, so they need equal lengths.
    fields.Expect(queuePointDirections.size() == queuePoints.size(), "queuePointDirections",
                  "one for each queue point");
    fields.Required("allProductionMachines", allProductionMachines);
    DescribePoints(fields, "aiTargetSlot", aiTargetSlot);
    DescribePoints(fields, "serverSlots", serverSlots);
    DescribePoints(fields, "tipBoxPoses", tipBoxPoses);
    fields.Required("playerStatController", playerStatController);
    fields.Required("aiStatController", aiStatController);
}

void ServingArea::Construct(ResourceSoHandler& resourceSoHandler, Inventory& inventory,
                            PoolManager& poolManager, OrderDatabase& orderDatabase,
                            SettingsManager& settingsManager, IViewController& viewController) {
    _moneyResource = resourceSoHandler.moneyResourceSo;
    _inventory = &inventory;
    _poolManager = &poolManager;
    _orderDatabase = &orderDatabase;
    _settingsManager = &settingsManager;
    _viewController = &viewController;
}

void ServingArea::OnEnable() {
    GameFunc::GetAllProductionIncome.Provide(WhileEnabled(), [this] { return AllActiveMachineIncome(); });
    GameFunc::IsEarning.Provide(WhileEnabled(), [this] { return ActiveMachineIncome() > 0; });
    GameFunc::IsLastMachineUpgrade.Provide(WhileEnabled(), [this] { return IsLastUpgrade(); });
    GameFunc::IsMaxProductionMachine.Provide(WhileEnabled(), [this] { return HasAllIsMax(); });
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &ServingArea::ResetData);
}

void ServingArea::Start() {
    BuildQueues();
    // The hero goes into _servers before any AI server, and the count saved in SpawnAIServer
    // relies on its being there.
    _heroServer = &SpawnHeroServer();
    _heroServer->InitializeEquipment(*_inventory);
    _viewController->GetView<InventoryPanel>()->InitializeStatsOnPlayer(playerStatController->GetAllStats());
    const int saved = BrindleSave::Load(kServerCountKey, 0);
    // The servers are restored without saving. Otherwise, with 3 saved, the first one spawned
    // would overwrite the stored count with 1.
    for (int left = HeldSavedCount("servers", saved, _mostAIServers); left > 0; --left) {
        SpawnAIServer(serverPleb, false, false);
    }
    LevelUpControl();
}

void ServingArea::BuildQueues() {
    for (std::size_t index = 0; index < queuePoints.size(); ++index) {
        const Object& point = *queuePoints[index];
        const Vec3 facing = ToEuler(point.Rotation());
        _queueSystem.emplace_back(
            QueuePointList(queuePointDirections[index], kQueuePlaces, point.Position(), kQueueSpacing),
            QueueEuler{facing, facing});
    }
}

void ServingArea::AddToQueue(Villager& villager) {
    // Needs the queues that Start builds, as the result is dereferenced. Among equally short
    // queues the first is chosen.
    auto& shortest = *std::min_element(_queueSystem.begin(), _queueSystem.end(), [](auto& a, auto& b) {
        return a.GetElementCount() < b.GetElementCount();
    });
    villager.JoinQueue(shortest);
}

Villager* ServingArea::GetFrontFromQueue() {
    for (const VillagerQueueSystem& queue : _queueSystem) {
        Villager* front = queue.Front();
        // Front is null while the first in line is still walking, so that queue is skipped for now
        // and the next one gets its turn.
        if (!front || front->ShopState() != VillagerShopState::WaitingOrder || front->IsReserve()) continue;
        // Reserved in the same call that finds it, so that two idle servers do not pick the same
        // villager.
        front->Reserve();
        return front;
    }
    return nullptr;
}

Order ServingArea::GetOrder() {
    if (_orderList.empty()) RefillOrderList();
    // With no machine unlocked the refill adds nothing and at(0) throws, so a machine has to be
    // added before the first call.
    const EOrderType type = _orderList.at(0);
    _orderList.erase(_orderList.begin());
    return _orderDatabase->Get(type);
}

void ServingArea::RefillOrderList() {
    _orderList.clear();
    // The goods that were unlocked first are asked for most often.
    std::size_t share = _productionMachines.size() + 1;
    for (const auto& machine : _productionMachines) {
        // Three machines get 4, 3 and 2 entries, 9 in all. Starting at the size plus one leaves
        // even the newest machine with two.
        _orderList.insert(_orderList.end(), share--, machine->GetProductionMachineData().OrderType());
    }
    Random::Shuffle(_orderList);
}

VillagerOrderData ServingArea::ExecuteNextOrder(int index) {
    // Counts the item off before the copy is made, so the copy holds what is left: 3 becomes 2,
    // and at 0 the order is removed. A removal can shift later indices, so a caller looping over
    // the orders should stop after a success, as IdleServerState does. An index out of range
    // throws here.
    _activeOrders.at(index).DecreaseAmount();
    VillagerOrderData taken = _activeOrders[index];
    if (taken.IsOrderCompleted()) RemoveOrderFromActiveOrders(index);
    return taken;
}

ProductionMachine* ServingArea::GetProductionMachineWithType(EOrderType type) const {
    for (const auto& machine : _productionMachines) {
        if (machine->GetProductionMachineData().OrderType() == type) return machine.Get();
    }
    return nullptr;
}

void ServingArea::AddProductionMachine(ProductionMachine& machine) {
    // A second entry for the same machine would count its income twice and give its goods extra
    // shares in the order list.
    if (std::count(_productionMachines.begin(), _productionMachines.end(), &machine) > 0) return;
    _productionMachines.emplace_back(&machine);
    // Drops the entries not yet dealt out, so that the new goods join the draw at once instead of
    // after the old list runs out.
    RefillOrderList();
    OnUnlockProductionMachine.Raise();
}

BigAmount ServingArea::ActiveMachineIncome() const {
    BigAmount sum;
    for (const auto& machine : _productionMachines) sum += machine->GetMachineUpgradeData().Income;
    return sum;
}

BigAmount ServingArea::AllActiveMachineIncome() const {
    const BigAmount sum = ActiveMachineIncome();
    // The average income per unlocked machine: 10, 20 and 60 give 30. A sum of 0 yields 1, which
    // also avoids dividing by zero when there are no machines.
    return sum == 0 ? BigAmount(1) : sum / static_cast<int>(_productionMachines.size());
}

bool ServingArea::IsLastUpgrade() const {
    return std::any_of(_productionMachines.begin(), _productionMachines.end(),
                       [](const auto& machine) { return machine->IsLast(); });
}

bool ServingArea::HasAllIsMax() const {
    // Goes through allProductionMachines, whereas IsLastUpgrade looks only at those added so far.
    // An empty list would count as all at maximum.
    return std::all_of(allProductionMachines.begin(), allProductionMachines.end(),
                       [](const auto& machine) { return machine->GetProductionMachineData().IsMax(); });
}

Object& ServingArea::GetAiTargetSlotNearest(Vec3 target) const {
    return NearestPoint(aiTargetSlot, target);
}

Object& ServingArea::GetNearTipBoxPos(Vec3 position) const {
    return NearestPoint(tipBoxPoses, position);
}

Server& ServingArea::SpawnAIServer(const TemplateOf<Server>& serverTemplate, bool spawnBoxEffect,
                                   bool savePersistent) {
    Server& server = SpawnServer(serverTemplate, spawnBoxEffect, *aiStatController);
    // The new server is already in _servers and the hero is not counted: the hero with two AI
    // servers makes 3 entries and saves 2.
    if (savePersistent) BrindleSave::Save(static_cast<int>(_servers.size()) - 1, kServerCountKey);
    return server;
}

Server& ServingArea::SpawnServer(const TemplateOf<Server>& serverTemplate, bool spawnBoxEffect,
                                 StatController& stats) {
    Server& server = ServerFactory::Create(serverTemplate, *Random::Pick(serverSlots));
    // A separate draw from the one for the spawn parent, so a server may idle at a different slot
    // from the one where it appeared.
    const Vec3 home = Random::Pick(serverSlots)->Position();
    server.Init(*this, *_moneyResource, spawnBoxEffect, stats, home, *_settingsManager);
    _servers.emplace_back(&server);
    return server;
}

void ServingArea::LevelUpControl() {
    GameEvents::OnLevelUpControl.Raise();
}

void ServingArea::ResetData() {
    // Resets the stored number only; the servers already in _servers stay as they are.
    BrindleSave::Save(0, kServerCountKey);
    for (const auto& machine : allProductionMachines) {
        machine->GetProductionMachineData().ResetData();
        machine->ResetData();
    }
}

}  // namespace brindle
