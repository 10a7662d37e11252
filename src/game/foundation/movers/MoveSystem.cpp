/*
 * Walks an actor to a point, one step per frame. `IEMoveTo` opens a new span and hands its life to
 * the `Walk` coroutine, which calls the virtual hooks: `SetWalking` at the start and on arrival,
 * `Step` while `DistanceLeft` exceeds the stop distance. The agent kinds only set a destination on
 * their `NavAgent`; `BasicMoveSystem` writes the position itself.
 */
#include "game/foundation/movers/MoveSystem.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/navigation/NavAgent.hpp"

namespace brindle {
namespace {

constexpr float kModelTurnsPerSecond = 30;
constexpr float kShuffleUnitsPerSecond = 0.75F;

}  // namespace

Routine MoveSystem::IEMoveTo(std::function<void()> onComplete, Vec3 target, Object& transform, Object& model,
                             float stopDistance) {
    // Ending the span before taking its life makes an earlier `Walk` see its own life as over,
    // while the new one starts with a valid life.
    _walk.End();
    return Walk(_walk.GetLife(), std::move(onComplete), target, &transform, &model, stopDistance);
}

// `walk` ends with the mover too, so the mover is there for as long as it holds.
Routine MoveSystem::Walk(Life walk, std::function<void()> onComplete, Vec3 target, Ref<Object> transform,
                         Ref<Object> model, float stopDistance) {
    if (walk) SetWalking(true);
    while (walk && DistanceLeft(target - transform->Position()) > stopDistance) {
        Step(target, *transform, *model);
        co_await NextFrame();
    }
    // An ended walk must not touch the mover: it may be gone, or a newer walk may already have
    // switched walking on.
    if (!walk) co_return;
    SetWalking(false);
    if (onComplete) onComplete();
}

void MoveSystem::RotateInQueue(Vec3 target, Object& model) {
    const Vec3 direction = Direction(Flat(target - model.Position()));
    // A target straight above or below gives no flat heading, so the model keeps its rotation.
    if (direction == Vec3(0)) return;
    // At 60 frames a second the factor is 30 / 60 = 0.5, half of the remaining turn in each frame.
    model.SetRotation(
        Slerp(model.Rotation(), LookRotation(direction), Clock::Delta() * kModelTurnsPerSecond));
}

AgentMoveSystem::AgentMoveSystem(NavAgent& agent) : _agent(&agent) {}

void AgentMoveSystem::Step(Vec3 target, Object& transform, Object& /*model*/) {
    _agent->SetDestination({target.x, transform.Position().y, target.z});
}

void AgentMoveSystem::SetWalking(bool walking) {
    _agent->SetStopped(!walking);
}

NavMeshMoveSystem::NavMeshMoveSystem(NavAgent& agent, Animator& animator)
    : AgentMoveSystem(agent), _animator(&animator) {}

void NavMeshMoveSystem::SetWalking(bool walking) {
    AgentMoveSystem::SetWalking(walking);
    _animator->SetBool("Run", walking);
}

void StandardMoveSystem::Step(Vec3 target, Object& transform, Object& model) {
    RotateInQueue(target, model);
    AgentMoveSystem::Step(target, transform, model);
}

void BasicMoveSystem::Step(Vec3 target, Object& transform, Object& model) {
    RotateInQueue(target, model);
    // Height counts here, so `DistanceLeft` is overridden to measure the full length instead of
    // the flat one.
    transform.SetPosition(MoveTowards(transform.Position(), target, kShuffleUnitsPerSecond * Clock::Delta()));
    const Vec3 direction = Direction(Flat(target - transform.Position()));
    if (direction != Vec3(0)) transform.SetRotation(LookRotation(direction));
}

}  // namespace brindle
