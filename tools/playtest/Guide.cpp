#include "tools/playtest/Guide.hpp"

#include <limits>

#include "engine/scene/Scenes.hpp"
#include "game/foundation/tutorial/TutorialArrow.hpp"
#include "game/progression/tutorial/TutorialMask.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

/// An arrow of the world, not of the screen, that has not been taken away.
const TutorialArrow* WorldArrow() {
    const TutorialArrow* found = nullptr;
    for (const auto& scene : Scenes::All()) {
        scene->Root().ForEachInChildren<TutorialArrow>([&](const TutorialArrow& arrow) {
            if (!found && arrow.IsLive() && !dynamic_cast<const TutorialArrowUI*>(&arrow)) found = &arrow;
        });
    }
    return found;
}

/// The arrow floats above what it points at, so height does not count.
float DistanceAcrossTheGround(Vec3 from, Vec3 to) {
    return glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

}  // namespace

std::optional<std::string> Guide::PointedAt() {
    if (const TutorialMask* mask = Scenes::FindFirst<TutorialMask>(); mask && mask->IsShown())
        return mask->Hole().Self().Path();
    const TutorialArrow* arrow = WorldArrow();
    if (!arrow) return std::nullopt;
    const Object* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Target& target : Sight::WorldTargets()) {
        const float distance = DistanceAcrossTheGround(target.object->Position(), arrow->Self().Position());
        if (distance < nearestDistance) {
            nearest = target.object.Get();
            nearestDistance = distance;
        }
    }
    return nearest ? std::optional(nearest->Path()) : std::nullopt;
}

}  // namespace brindle
