/*
 * Brings a newcomer to the gate by moving the object directly, then leaves it to the NavAgent and
 * the Villager on the same object. RunTo picks the spot and enables the component, Update runs
 * there, and KnockPhase announces the arrival. EnterCity makes the handover, either on the gate's
 * event or at once if the gate is already open.
 */
#include "game/settlement/gate/VillagerAttacker.hpp"

#include "engine/core/Clock.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/gate/GateController.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

constexpr float kRunUnitsPerSecond = 3;
constexpr float kKnockingDistance = 0.25F;

}  // namespace

void VillagerAttacker::Describe(Fields& fields) {
    fields.Required("animator", animator);
}

void VillagerAttacker::OnEnable() {
    ListenWhileEnabled(GameEvents::OnGateOpen, &VillagerAttacker::EnterCity);
    ListenWhileEnabled(SceneBootstrapper::OnGameplayUnloaded, &VillagerAttacker::DeActive);
}

void VillagerAttacker::RunTo(const GateController& gate) {
    _gatePos = gate.GetGateDoorStopPoint();
    // Update sets the position itself, and an active agent would steer the same object.
    Self().Get<NavAgent>().SetEnabled(false);
    Self().SetRotation(LookRotation(Flat(_gatePos - Position())));
    animator->SetBool("FastRun", true);
    SetEnabled(true);
}

void VillagerAttacker::Update() {
    if (_hasKnocked) return;
    if (glm::distance(Position(), _gatePos) < kKnockingDistance) return KnockPhase();
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds moves 0.06 units.
    Self().SetPosition(MoveTowards(Position(), _gatePos, kRunUnitsPerSecond * Clock::Delta()));
}

void VillagerAttacker::KnockPhase() {
    // Set before the event is raised, because EnterCity does nothing without it.
    _hasKnocked = true;
    animator->SetBool("FastRun", false);
    animator->SetBool("Knock", true);
    GameEvents::OnHasGateSomeone.Raise();
    // An open gate has already raised its event, so without this the newcomer would stand knocking
    // until the next opening.
    if (GameFunc::IsGateOpen()) EnterCity();
}

void VillagerAttacker::EnterCity() {
    // The gate's event also reaches newcomers who are still running; they carry on and knock when
    // they arrive.
    if (!_hasKnocked) return;
    Self().Get<NavAgent>().SetEnabled(true);
    Self().Get<Villager>().SetEnabled(true);
    animator->SetBool("Knock", false);
    SetEnabled(false);
}

}  // namespace brindle
