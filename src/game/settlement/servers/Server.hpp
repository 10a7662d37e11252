#pragma once

#include <optional>

#include "engine/core/BigAmount.hpp"
#include "game/foundation/movers/MoveSystem.hpp"
#include "game/foundation/movers/TimerSystem.hpp"
#include "game/rewards/inventory/Equipment.hpp"
#include "game/settlement/servers/ServerStates.hpp"
#include "game/settlement/serving/Order.hpp"

namespace brindle {

class Animator;
class IStatController;
class IntroductionBoxEffect;
class NavAgent;
class ProductionMachine;
class QuestCounterSo;
class ResourceSO;
class ServingArea;
class SettingsManager;
struct MachineSlot;

/// One item of an open order, and the place where it is made.
struct ServerJob {
    VillagerOrderData orderData;
    Ref<ProductionMachine> machine;
    MachineSlot* slot = nullptr;
};

/// A worker of the serving area: takes orders, makes the goods one item at a time, carries each to its
/// villager and is paid for it. The states decide what it does next; this is the body and the purse that they
/// use.
class Server final : public Component {
public:
    IdleServerState idleState{*this};
    TakeOrderServerState takeOrderState{*this};
    ProduceServerState produceState{*this};
    GiveOrderServerState giveOrderState{*this};

    void Describe(Fields& fields) override;
    void Update() override;

    void Init(ServingArea& servingArea, ResourceSO& moneyResource, bool spawnBoxEffect,
              IStatController& statController, Vec3 initPosition, SettingsManager& settingsManager);
    /// For the hero: from now on it wears the player's equipment, and has its bonuses.
    void InitializeEquipment(Inventory& inventory);
    void StartWork() { ChangeState(idleState); }
    void ChangeState(ServerStateMachineBase& newState);
    /// Null while it waits in its drop-in box.
    const ServerStateMachineBase* State() const { return _stateMachine; }

    ServingArea& GetServingArea() const { return *_servingArea; }
    Animator& GetAnimator() const { return *animator; }
    TimerSystem& WorkTimer() { return _workTimer; }
    float TakeOrderTime() const { return takeOrderTime; }
    float MoveSpeed() const;
    Vec3 InitPos() const { return _initPos; }

    /// Runs there, and stands again before `onComplete`.
    void MoveTo(Vec3 target, std::function<void()> onComplete);
    void MoveToCounter(const Villager& villager, std::function<void()> onComplete);
    void RotateTo(Vec3 point);
    /// Shows a word over its head.
    void Say(std::string_view message) const;

    /// Takes on one item of the open order at that index, and a slot to make it in; false when none is free.
    bool TryTakeJob(int orderIndex);
    const ServerJob& Job() const { return _job; }
    /// Keeps the slot of its job from other servers until it is released.
    void OccupyMachineSlot(MachineSlot& slot);
    void ReleaseMachineSlot();
    /// Where it stands to work at that slot, and what it faces there.
    Vec3 GetSlotPos() const;
    Vec3 GetSlotRotate() const;
    /// Puts the item of its job in its hands.
    Object& SpawnOrderObject() const;
    /// Is paid for the item of its job, which ends the job.
    void SetResource();

    bool CanInstantProduceOrder() const { return RollChance(workerInstantWorkTimeStatName); }
    bool CanDoubleOrderIncome() const { return RollChance(workerDoubleIncomeStatName); }
    /// In percent, as is the work time that its stats save.
    float GetProfit() const { return StatValue(workerProfitStatName); }
    float GetWorkTime() const { return StatValue(workerWorkTimeStatName); }

private:
    float StatValue(const std::string& name) const;
    bool RollChance(const std::string& statName) const;
    void SetSpeed();

    QuestCounterSo* questCounterSo = nullptr;
    float takeOrderTime = 5;
    Ref<Animator> animator;
    Ref<Object> orderObjSpawnPoint;
    Ref<NavAgent> agent;
    Ref<Object> model;
    TemplateOf<IntroductionBoxEffect> introductionBoxEffect;
    std::string workerMoveSpeedStatName = "WorkerMoveSpeed";
    std::string workerWorkTimeStatName = "WorkerWorkTime";
    std::string workerInstantWorkTimeStatName = "WorkerInstantWorkTime";
    std::string workerDoubleIncomeStatName = "WorkerDoubleIncome";
    std::string workerProfitStatName = "WorkerProfit";

    Ref<ServingArea> _servingArea;
    Ref<IStatController> _statController;
    ResourceSO* _moneyResource = nullptr;
    Vec3 _initPos{0};
    TimerSystem _workTimer{1, *this};
    std::optional<StandardMoveSystem> _moveTo;
    ServerStateMachineBase* _stateMachine = nullptr;
    ServerJob _job;
    Equipment _equipment;
};

class ServerFactory {
public:
    static Server& Create(const TemplateOf<Server>& serverTemplate, Object& parent);
};

/// The factor that adds a percentage, or takes a negative one away; never below 0.
inline float PercentageFactor(float percentage) {
    return std::max(1 + percentage / 100, 0.0F);
}

}  // namespace brindle
