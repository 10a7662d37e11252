/*
 * Prepares a floating text for each appearance: creation finds the text and remembers its colour,
 * and each enabling restores the described settings and then scatters the position. This lets one
 * object be shown repeatedly with different messages.
 */
#include "game/foundation/effects/FloatingText.hpp"

#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Canvas.hpp"

namespace brindle {

void FloatingText::Describe(Fields& fields) {
    fields.Optional("lookToCamera", lookToCamera);
    fields.Optional("offset", offset);
    fields.Optional("randomizeVector", randomizeVector);
    fields.Optional("onCompleted", onCompleted);
}

void FloatingText::Expose(Operations& operations) {
    operations.Add("OnCompleted", this, &FloatingText::OnCompleted);
}

void FloatingText::OnCreate() {
    _text = Self().FindInChildren<Text>();
    if (auto* canvas = Self().Find<Canvas>()) canvas->SetFacesCamera(lookToCamera);
    _usualColor = _text->GetColor();
}

// The position comes last because it is worked out from the offset and the scatter range set just
// before.
void FloatingText::OnEnable() {
    SetMessageColor(_usualColor);
    SetOffset(offset);
    SetRandomizeVector(randomizeVector);
    RandomizeSpawnPoint();
}

void FloatingText::SetScaleDownAnimation() {
    // Objects without an animator skip the animation.
    if (auto* animator = Self().Find<Animator>()) animator->SetTrigger("ScaleDown");
}

void FloatingText::RandomizeSpawnPoint() {
    const auto spread = [](float reach) { return Random::Range(-reach, reach); };
    const Vec3 scatter{spread(_randomizeVector.x), spread(_randomizeVector.y), spread(_randomizeVector.z)};
    // Adds to the present position, so enabling the object again without placing it anew shifts it
    // further. A range of 0.5 on an axis scatters it from -0.5 to 0.5 around the offset.
    Self().SetLocalPosition(Self().LocalPosition() + _offset + scatter);
}

}  // namespace brindle
