#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// An arrow that bobs over a point of the world.
class TutorialArrow : public Component {
public:
    void SpawnArrow(Vec3 position, float yOffset);
    /// Destroys it.
    void StopArrow();
};

/// The same over a point of the screen.
class TutorialArrowUI final : public TutorialArrow {};

}  // namespace brindle
