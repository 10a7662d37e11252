/*
 * Keeps the value within 0 to 1 and passes it on to whichever of fill and handle is set.
 */
#include "engine/ui/Slider.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void Slider::Describe(Fields& fields) {
    fields.Optional("value", value);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
}

void Slider::SetValue(float next) {
    // Written as a comparison so that NaN also becomes 0.
    value = next > 0 ? std::min(next, 1.0F) : 0;
    if (fill) fill->SetFillAmount(value);
    if (!handle) return;
    Anchor anchor = handle->GetAnchor();
    anchor.min.x = anchor.max.x = value;
    handle->SetAnchor(anchor);
}

}  // namespace brindle
