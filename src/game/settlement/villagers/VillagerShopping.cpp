// A villager at the counter: ordering, receiving goods, paying and tipping.

#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "game/foundation/effects/MoneyBlust.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/movers/PrimeJump.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/TipBox.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

// The jump's length matters beyond looks, since an item counts towards the order when it lands.
constexpr float kGoodsJumpSeconds = 0.25F;
constexpr float kGoodsJumpHeight = 2;

}  // namespace

// State and queue are set before AddElement, so they are in place if the queue acts on the
// villager within that call.
void Villager::JoinQueue(VillagerQueueSystem& queue) {
    _villagerShopState = VillagerShopState::WaitingOrder;
    _queue = &queue;
    queue.AddElement(*this);
}

void Villager::CreateOrder() {
    _orderData = {this, _town.servingArea->GetOrder()};
    // Both amounts get the same draw. Amount counts down as goods arrive, while initialAmount
    // stays for the experience that WorkshopVillagerState::FinishWork works out.
    _orderData.order.Amount = _orderData.order.initialAmount = Random::Range(1, mostOrderItems + 1);
}

// Listeners run while the state is still WaitingOrder.
void Villager::GetOrder_FromVillager() {
    OnOrderCreated.Raise(_orderData.order);
    _villagerShopState = VillagerShopState::TakeOrder;
}

void Villager::SetCarryAnim() const {
    animator->SetBool("Carry", true);
}

// The goods hang on orderPoint from the start and are squared up to it on landing, when GiveOrder
// counts them. They stay there until DestroyOrderObj.
void Villager::TakeOrder(Object& goods) {
    goods.SetParent(orderPoint.Get());
    PrimeJump::Jump(goods, orderPoint->Position(), kGoodsJumpSeconds, kGoodsJumpHeight)
        .OnComplete(*this, [this, &goods] {
            goods.SetLocalPosition(Vec3(0));
            goods.SetLocalRotation(kNoRotation);
            GiveOrder();
        });
}

void Villager::GiveOrder() {
    _orderData.DecreaseAmount();
    OnOrderAmountChanged.Raise(_orderData.order);
    if (_orderData.IsOrderCompleted()) CompleteOrder();
}

void Villager::CompleteOrder() {
    _isReserve = false;
    OnOrderCompleted.Raise();
    if (orderCounter) orderCounter->Raise();
    // The pointer is cleared before the queue runs, so a villager that joins a queue again during
    // the call keeps its new one. A queue must be set here.
    std::exchange(_queue, nullptr)->ExecuteElementInFront(true);
    changeStateData->ChangeState3(*this);
}

void Villager::DestroyOrderObj() const {
    orderPoint->DestroyChildren();
    animator->SetBool("Carry", false);
}

void Villager::GiveMoney(BigAmount credited) {
    auto& burst = _town.poolManager->MoneyParticle().PullAt<MoneyBlust>(Position());
    burst.Init(credited, _villagerUpgradeHandler.moneyColor);
    GiveTip();
}

// True means that no tip is given: with a tipPercentage of 30, a roll of 30 or more leaves none
// and a roll of 12 leaves one.
bool Villager::IsGiveTip() const {
    return Random::Range(0, 100) >= _tip.tipPercentage;
}

void Villager::GiveTip() {
    if (IsGiveTip()) return;
    auto& box = _town.poolManager->TipBox().PullAt<TipBox>(Position());
    box.Init(TipValue(), _town.servingArea->GetNearTipBoxPos(Position()), *_town.poolManager);
}

BigAmount Villager::TipValue() const {
    // With an income of 300, a tipsPerIncome of 3 and a multiplier of 2, the tip is 200.
    return GameFunc::GetAllProductionIncome() / tipsPerIncome * _tip.tipMultiplier;
}

}  // namespace brindle
