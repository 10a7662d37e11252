/*
 * Carries a tip from its hop onto the counter to its payment. Init loads a pulled box and starts
 * the jump, whose end calls Land; there the tip stays as a box of its own or is merged into
 * another. A tap pays out the boxes found on the spot through Collect. Merging, payment and a game
 * reset all end in CloseObj.
 */
#include "game/settlement/villagers/TipBox.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/effects/MoneyBlust.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/movers/PrimeJump.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kTipScale = 2;
constexpr float kTipPulseScale = 2.25F;
constexpr float kTipPulseSeconds = 0.5F;
constexpr float kTipJumpSeconds = 0.5F;
constexpr float kTipJumpHeight = 3;
constexpr float kPileRadius = 0.01F;

}  // namespace

void TipBox::Describe(Fields& fields) {
    fields.Required("questCounter", questCounter);
    fields.Required("moneyResource", moneyResource);
    fields.Required("layerMask", layerMask);
}

void TipBox::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &TipBox::CloseObj);
    // The old town runs on for a frame or two after the reset, and may still drop a tip.
    ListenWhileEnabled(SceneBootstrapper::OnGameplayUnloaded, &TipBox::CloseObj);
}

void TipBox::OnDisable() {
    // A jump left running could still call Land on a box that is closed or already in use again.
    _jump.Stop();
    _pulse.Stop();
}

void TipBox::Init(BigAmount amount, const Object& target, PoolManager& poolManager) {
    _amount = amount;
    _count = 1;
    _poolManager = &poolManager;
    // A box closed in mid-pulse keeps its odd size, so the scale returns to 2 before the pulse
    // swings between 2 and 2.25.
    Self().SetLocalScale(Vec3(kTipScale));
    Self().SetRotation(target.Rotation());
    _jump =
        PrimeJump::Jump(Self(), target.Position(), kTipJumpSeconds, kTipJumpHeight).OnComplete(*this, [this] {
            Land();
        });
    _pulse = Tween::Scale(*this, kTipPulseScale, kTipPulseSeconds).Endless().Yoyo();
}

void TipBox::Land() {
    const std::vector<TipBox*> pile = OthersInPile();
    // The pile leaves this box out: with five others there, a sixth tip hands its amount and count
    // to one of them, so nothing is lost when it closes.
    if (pile.size() < kFullPile) return;
    pile.front()->_amount += _amount;
    pile.front()->_count += _count;
    CloseObj();
}

std::vector<TipBox*> TipBox::OthersInPile() const {
    std::array<Collider*, 2 * kFullPile> buffer{};
    std::vector<TipBox*> pile;
    for (const Collider* collider : Physics::OverlapSphere(Position(), kPileRadius, buffer, layerMask)) {
        auto* box = collider->Self().Find<TipBox>();
        if (box && box != this) pile.push_back(box);
    }
    return pile;
}

void TipBox::OnSelect() {
    for (TipBox* box : OthersInPile()) box->Collect();
    Collect();
}

void TipBox::Collect() {
    const Vec2 screenPoint = Camera::Main()->WorldToScreen(Position());
    GameEvents::OnCollectEffect.Raise(ResourceType::Money, screenPoint, kRewardIconCount);
    // Raises once per merged tip: a box holding 3 raises the counter three times and is left at 0.
    for (; _count > 0; --_count) questCounter->Raise();
    moneyResource->Increase(_amount);
    _poolManager->MoneyParticle().PullAt<MoneyBlust>(Position()).Init(moneyResource->lastAmount, kWhite);
    CloseObj();
}

}  // namespace brindle
