/*
 * Takes a gate through a cycle of opening, pausing and shutting. A tap calls OnSelect directly and
 * a knock calls it after a delay, so both raise the same event before OpenDoor slides the leaves.
 * OpenDoor starts a routine that leads to CloseDoor, and only when the leaves are shut do _isOpen
 * and the collider return to their resting state. The gate also hands out random points around
 * itself and flickers its model while a tutorial points to it.
 */
#include "game/settlement/gate/GateController.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"
#include "game/settlement/villagers/InteractableDoor.hpp"

namespace brindle {
namespace {

constexpr float kAutomaticOpeningSeconds = 5;
constexpr float kGateOpenSeconds = 2;
constexpr float kOpeningVolume = 0.5F;
constexpr float kClosingVolume = 0.2F;
// Brings a byte to the range of a colour channel: 152 / 255 is about 0.6.
constexpr float kSignalGrey = 0x98 / 255.0F;
constexpr float kSignalFadeSeconds = 0.5F;

}  // namespace

void GateController::Describe(Fields& fields) {
    fields.Required("doors", doors);
    fields.Expect(doors.size() == 1 || doors.size() == 2, "doors", "one or two leaves");
    fields.Required("gateStopPoint", gateStopPoint);
    fields.Required("gateFirePoint", gateFirePoint);
    fields.Optional("gateOpenValueAmount", gateOpenValueAmount);
    fields.Optional("radiusStop", radiusStop);
    fields.Required("clip", clip);
    fields.Required("gateIntroducedTutorial", gateIntroducedTutorial);
    fields.Required("mRenderer", mRenderer);
    fields.Optional("elementID", elementID);
}

void GateController::OnEnable() {
    GameFunc::IsGateOpen.Provide(WhileEnabled(), [this] { return IsGateOpen(); });
    ListenWhileEnabled(GameEvents::OnHasGateSomeone, &GateController::Wait);
}

void GateController::Start() {
    TutorialGlobals::AddTutorialElement(elementID, *this);
    ActiveCollider(true);
}

void GateController::Wait() {
    // Further knocks during the delay do not restart it, so a stream of newcomers cannot put off
    // the opening.
    if (_automaticOpening.IsAlive() || !gateIntroducedTutorial->CompletedTutorial()) return;
    _automaticOpening = Tween::Delay(WhileEnabled(), kAutomaticOpeningSeconds);
    _automaticOpening.OnComplete(*this, [this] { OnSelect(); });
}

void GateController::OnSelect() {
    GameEvents::OnGateOpen.Raise();
    OpenDoor();
}

void GateController::OpenDoor() {
    // A tap may come while the delay still runs, which would otherwise open the gate once more
    // when it ended.
    _automaticOpening.Stop();
    _isOpen = true;
    // Stays off until the leaves have shut, so that taps cannot start a second cycle within this
    // one.
    ActiveCollider(false);
    _audioManager->PlaySound(clip, kOpeningVolume);
    _audioManager->Vibrate(HapticPreset::LightImpact);
    SlideLeaves(doors, gateOpenValueAmount);
    StartRoutine(CloseDoorWait());
}

Routine GateController::CloseDoorWait() {
    // Counted from the start of the slide, so the time the leaves take to open is part of it.
    co_await Seconds(kGateOpenSeconds);
    CloseDoor();
}

void GateController::CloseDoor() {
    _audioManager->PlaySound(clip, kClosingVolume);
    // The gate still counts as open while the leaves slide back, so a newcomer who knocks at that
    // moment goes straight in.
    SlideLeaves(doors, 0).OnComplete(*this, [this] {
        _isOpen = false;
        ActiveCollider(true);
    });
}

void GateController::ActiveCollider(bool active) {
    Self().Get<Collider>().SetEnabled(active);
}

// With a radiusStop of 2, a random value of 0.25 gives a distance of 1: a quarter of the spots
// fall within half the radius, which holds a quarter of the area. The height is that of
// gateStopPoint.
Vec3 GateController::GetGateDoorStopPoint() const {
    const float angle = Random::Range(0.0F, 2 * kPi);
    // The root spreads the spots evenly over the circle, not towards its centre.
    const float distance = radiusStop * std::sqrt(Random::Value());
    return gateStopPoint->Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
}

Vec3 GateController::GetGateDoorFirePoint() const {
    // Spreads the points up to one unit either way along a fixed axis, which does not turn with
    // the gate.
    return gateFirePoint->Position() + kForward * Random::Range(-1.0F, 1.0F);
}

void GateController::StartSignal() {
    // Emplacing destroys an earlier effect first, and its destructor gives the model its own tint
    // back before the new effect saves it.
    _flickEffect.emplace(*mRenderer, Color{kSignalGrey, kSignalGrey, kSignalGrey, 1}, kSignalFadeSeconds);
    _flickEffect->StartFlick();
}

}  // namespace brindle
