/*
 * These routines wait for the town's first milestones: the gate opened, a machine unlocked or
 * levelled, a product sold. Where the gate or machine is not found, the routine returns at once,
 * which counts as executed and lets the tutorial move on.
 */
#include "game/progression/tutorial/TownSteps.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/progression/tutorial/Signal.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/ServerStates.hpp"

namespace brindle {
namespace {

constexpr float kGateArrowHeight = 1;
constexpr float kGateArrowBob = 0.5F;
constexpr float kMachineArrowBob = 0.1F;

}  // namespace

Routine OpenGateTutorialStep::StartTutorial() {
    _gate = TutorialGlobals::GetTutorialElement(ETutorialElementType::Gate);
    if (!_gate) co_return;
    _gate->StartSignal();
    SpawnTutorialArrow(dynamic_cast<Component&>(*_gate).Position() + kUp * kGateArrowHeight, kGateArrowBob);
    // The Signal subscribes here and lives until the await is over, so only an opening from this
    // point on counts.
    co_await Signal(GameEvents::OnGateOpen);
}

void OpenGateTutorialStep::OnDisable() {
    TutorialStep::OnDisable();
    // The gate's signal must not outlast the step, however it ends. The reference is null if the
    // routine never reached the gate.
    if (_gate) _gate->FinishSignal();
}

void IntroduceFirstProdMachineTutorialStep::Describe(Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("data", data);
}

Routine IntroduceFirstProdMachineTutorialStep::StartTutorial() {
    const Ref<ProductionMachine> machine = FindMachine(*data);
    if (!machine) co_return;
    // A Signal misses whatever was raised before it was made, so waiting for the unlock of an
    // already unlocked machine could hold the step forever.
    if (!data->IsUnlocked()) {
        SpawnTutorialArrow(machine->Position(), kMachineArrowBob);
        co_await Signal(data->OnUnlock);
    }
    machine->Self().Get<NotificationReceiver>().SetEnabled(true);
}

Routine SellFirstProductTutorialStep::StartTutorial() {
    co_await Signal(GiveOrderServerState::OnSellProduct);
}

void AchieveProdMachineLevelStep::Describe(Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("data", data);
    fields.Required("requiredLevel", requiredLevel);
}

Routine AchieveProdMachineLevelStep::StartTutorial() {
    if (!FindMachine(*data)) co_return;
    // With requiredLevel 3, levels 1 and 2 keep waiting and 3 or more passes.
    co_await Until([this] { return requiredLevel > 1 ? data->Level >= requiredLevel : data->IsUnlocked(); });
}

}  // namespace brindle
