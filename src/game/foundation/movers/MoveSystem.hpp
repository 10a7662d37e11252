#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;
class NavAgent;

/// Walks one actor to a point and calls back on arrival. The actor owns it. An actor has one way to go, so a
/// new walk ends the one before, whose callback is then never called.
class MoveSystem : public Owner {
public:
    /// For the caller to start on its own component. `transform` is the root that moves, `model` what turns.
    /// The walk is over before `onComplete` runs, so that may start the next one.
    Routine IEMoveTo(std::function<void()> onComplete, Vec3 target, Object& transform, Object& model,
                     float stopDistance);

protected:
    /// Turns the model a frame's worth towards a point.
    static void RotateInQueue(Vec3 target, Object& model);

private:
    virtual float DistanceLeft(Vec3 way) const { return glm::length(Flat(way)); }
    virtual void Step(Vec3 target, Object& transform, Object& model) = 0;
    virtual void SetWalking(bool /*walking*/) {}

    Routine Walk(Life walk, std::function<void()> onComplete, Vec3 target, Ref<Object> transform,
                 Ref<Object> model, float stopDistance);

    Span _walk{*this};
};

/// A walk round obstacles, which the two kinds below share.
class AgentMoveSystem : public MoveSystem {
protected:
    explicit AgentMoveSystem(NavAgent& agent);

    void Step(Vec3 target, Object& transform, Object& model) override;
    void SetWalking(bool walking) override;

private:
    Ref<NavAgent> _agent;
};

/// A villager's walk: it sets the animator's "Run".
class NavMeshMoveSystem final : public AgentMoveSystem {
public:
    NavMeshMoveSystem(NavAgent& agent, Animator& animator);

private:
    void SetWalking(bool walking) override;

    Ref<Animator> _animator;
};

/// A server's walk: its model keeps turning towards the target.
class StandardMoveSystem final : public AgentMoveSystem {
public:
    explicit StandardMoveSystem(NavAgent& agent) : AgentMoveSystem(agent) {}

    using MoveSystem::RotateInQueue;

private:
    void Step(Vec3 target, Object& transform, Object& model) override;
};

/// A town zombie's shuffle: straight, through whatever is there.
class BasicMoveSystem final : public MoveSystem {
public:
    using MoveSystem::RotateInQueue;

private:
    float DistanceLeft(Vec3 way) const override { return glm::length(way); }
    void Step(Vec3 target, Object& transform, Object& model) override;
};

}  // namespace brindle
