#pragma once

#include <optional>

#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/movers/MoveSystem.hpp"
#include "game/foundation/movers/TimerSystem.hpp"
#include "game/settlement/serving/Order.hpp"
#include "game/settlement/serving/QueueSystem.hpp"
#include "game/settlement/villagers/VillagerStates.hpp"
#include "game/settlement/villagers/VillagerUpgradeDatabase.hpp"

namespace brindle {

class House;
class IFeedbackPlayer;
class ModelRenderer;
class PoolManager;
class ServingArea;
class VillagerArea;
class VillagerUpgradeSo;
class VillagerWorkshopAnim;
class Workshop;

enum class VillagerShopState { WaitingOrder, TakeOrder };

/// What all villagers of a town share.
struct VillagerTown {
    Ref<ServingArea> servingArea;
    Ref<VillagerArea> villagerArea;
    VillagerUpgradeSo* villagerUpgradeSo = nullptr;
    Ref<PoolManager> poolManager;
    Ref<IFeedbackPlayer> feedbackPlayer;
};

/// A resident, who orders at the counter, sleeps at home and works in a workshop, in turn and for ever. Its
/// life begins when this component is enabled, which for a newcomer is at the gate. Nothing of it is saved.
class Villager final : public Component, public IQueueElement {
public:
    Event<const Order&> OnOrderCreated;
    Event<const Order&> OnOrderAmountChanged;
    Event<> OnOrderCompleted;

    OrderVillagerState orderState{*this};
    SleepVillagerState sleepState{*this};
    WorkshopVillagerState workshopState{*this};

    void Describe(Fields& fields) override;
    void Start() override { StartRoutine(Begin()); }

    /// Also gives it the town's upgrade levels. `workshop` is the one handed to it as it came, if any.
    void Init(VillagerTown town, House& house, Workshop* workshop);
    const VillagerTown& Town() const { return _town; }
    House& GetHouse() const { return *_house; }
    /// The workshop that it was last handed, as it came or as it went to work; null when there was none.
    Workshop* CurrentWorkshop() const;
    void SetVillagerLifeCycle(Workshop* workshop);

    void ChangeState(VillagerStateMachineBase& newState);
    /// Null until it has begun.
    const VillagerStateMachineBase* State() const { return _currentState; }
    const ChangeStateData& GetChangeStateData() const { return *changeStateData; }
    VillagerWorkshopAnim& WorkshopAnim() const { return *villagerWorkshopAnim; }
    NavAgent& Agent() const { return *agent; }
    TimerSystem& WorkTimer() { return _workTimer; }
    TimerSystem& SleepTimer() { return _sleepTimer; }

    /// Ends any walk in progress.
    void MoveTo(Vec3 target, std::function<void()> onComplete);
    void MoveInQueue(Vec3 target, std::function<void()> onArrive) override {
        MoveTo(target, std::move(onArrive));
    }
    void RotateInQueue(Vec3 euler, float seconds) override { Turn(FromEuler(euler), seconds); }
    void RotateTo(Vec3 point, float seconds) { Turn(LookRotation(Flat(point - Position())), seconds); }

    void UpdateIncomeLevel(int level);
    void UpdateSpeedLevel(int level);
    void UpdateTipPercentLevel(int level);
    float GetVillagerUpgradeIncome() const { return _villagerUpgradeHandler.incomeMultiplier; }

    // At the counter, in VillagerShopping.cpp.
    void JoinQueue(VillagerQueueSystem& queue);
    VillagerQueueSystem* Queue() const { return _queue.Get(); }
    VillagerShopState ShopState() const { return _villagerShopState; }
    /// A server has come for its order; it stays reserved until that is complete.
    bool IsReserve() const { return _isReserve; }
    void Reserve() { _isReserve = true; }

    void CreateOrder();
    /// Its current order, or else its last.
    const VillagerOrderData& GetOrderData() const { return _orderData; }
    /// Shows the order and waits for the goods.
    void GetOrder_FromVillager();
    void SetCarryAnim() const;
    /// The goods jump into its hands, and count when they land.
    void TakeOrder(Object& goods);
    void DestroyOrderObj() const;
    /// Shows what was paid for an item, and may add a tip.
    void GiveMoney(BigAmount credited);
    BigAmount TipValue() const;

private:
    Routine Begin();
    void Turn(Quat rotation, float seconds);
    void ShowUpgrade() const;
    void GiveOrder();
    void CompleteOrder();
    /// True when the roll misses the tip chance, so that no tip is left.
    bool IsGiveTip() const;
    void GiveTip();

    Ref<NavAgent> agent;
    Ref<ModelRenderer> skinnedMeshRenderer;
    Ref<Object> orderPoint;
    Ref<Object> model;
    Ref<VillagerWorkshopAnim> villagerWorkshopAnim;
    ChangeStateData* changeStateData = nullptr;
    Ref<Animator> animator;
    /// An order asks for 1 to this many goods.
    int mostOrderItems = 0;
    /// A tip before its multiplier is the town's income shared among this many.
    int tipsPerIncome = 0;
    /// Raised once an order has all its goods, however many they were.
    QuestCounterSo* orderCounter = nullptr;

    VillagerTown _town;
    Ref<House> _house;
    Ref<Workshop> _workshop;
    VillagerStateMachineBase* _currentState = nullptr;
    TimerSystem _workTimer{1, *this};
    TimerSystem _sleepTimer{1, *this};
    std::optional<NavMeshMoveSystem> _moveTo;

    Ref<VillagerQueueSystem> _queue;
    VillagerShopState _villagerShopState = VillagerShopState::WaitingOrder;
    bool _isReserve = false;
    VillagerOrderData _orderData;
    VillagerUpgradeHandler _villagerUpgradeHandler;
    VillagerUpgradeTipHandler _tip;
};

}  // namespace brindle
