#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/scene/Scenes.hpp"

namespace brindle {

/// Slides a door's first leaf to a local x, and its second as far the other way. Gives the last leaf's tween.
Tween SlideLeaves(const std::vector<Ref<Object>>& leaves, float offset);

/// Something that a villager sets off by walking towards it. Its object also needs a collider.
class Interactable {
public:
    virtual void Interact() = 0;

protected:
    ~Interactable() = default;
};

/// Sliding doors of one or two leaves that open for a villager and close by themselves.
class InteractableDoor final : public Component, public Interactable {
public:
    void Describe(Fields& fields) override;

    void Interact() override;

private:
    Routine OpenForAWhile();

    std::vector<Ref<Object>> doors;
    /// How far an open leaf has moved along x; the second moves the other way.
    float valueAmount = 1;

    RoutineHandle _opening;
};

/// Lets a villager open what lies just ahead, in the towns that have such doors.
class VillagerThrowRay final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void PhysicsStep() override;

private:
    std::vector<SceneReference> targetScenes;
};

}  // namespace brindle
