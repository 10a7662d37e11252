/*
 * Shifts the model's pattern each frame in proportion to the frame time, so its pace does not
 * depend on the frame rate.
 */
#include "game/foundation/effects/ScrollingPattern.hpp"

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void ScrollingPattern::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("direction", direction);
    // This default is set before the field is read, so that content can replace it.
    material = Self().Find<ModelRenderer>();
    fields.Optional("material", material);
    fields.Expect(static_cast<bool>(material), "material", "a ModelRenderer, named or on this object");
}

void ScrollingPattern::Update() {
    material->SetPatternOffset(material->PatternOffset() + direction * speed * Clock::Delta());
}

}  // namespace brindle
