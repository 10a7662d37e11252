/*
 * Opens sliding doors for a villager walking towards them and lets them close by themselves. On
 * its physics steps a ray from the villager calls Interact on what it strikes, and the door
 * answers with a routine that slides the leaves out, waits and slides them back. The door, not the
 * ray, keeps repeated calls from restarting it.
 */
#include "game/settlement/villagers/InteractableDoor.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kLeafSlideSeconds = 0.3F;
constexpr float kDoorOpenSeconds = 2;
constexpr float kRayHeight = 1;
constexpr float kRayLength = 2;

}  // namespace

Tween SlideLeaves(const std::vector<Ref<Object>>& leaves, float offset) {
    Tween slide;
    for (const Ref<Object>& leaf : leaves) {
        slide = Tween::LocalX(*leaf, offset, kLeafSlideSeconds);
        offset = -offset;
    }
    return slide;
}

void InteractableDoor::Describe(Fields& fields) {
    fields.Required("doors", doors);
    fields.Optional("valueAmount", valueAmount);
}

void InteractableDoor::Interact() {
    // Calls come step after step while a villager faces the door, so a running routine is left
    // alone. It ends as the leaves start to close, and a villager still there then opens them
    // anew.
    if (!_opening.IsRunning()) _opening = StartRoutine(OpenForAWhile());
}

Routine InteractableDoor::OpenForAWhile() {
    SlideLeaves(doors, valueAmount);
    co_await Seconds(kDoorOpenSeconds);
    SlideLeaves(doors, 0);
}

void VillagerThrowRay::Describe(Fields& fields) {
    fields.Optional("targetScenes", targetScenes);
}

void VillagerThrowRay::Start() {
    const std::string& town = Self().Root().Name();
    SetEnabled(std::any_of(targetScenes.begin(), targetScenes.end(),
                           [&](const SceneReference& scene) { return scene.name == town; }));
}

void VillagerThrowRay::PhysicsStep() {
    const auto hit = Physics::Raycast(Position() + kUp * kRayHeight, Self().Forward(), kRayLength);
    if (auto* interactable = hit ? hit->collider->Self().Find<Interactable>() : nullptr)
        interactable->Interact();
}

}  // namespace brindle
