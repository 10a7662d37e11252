#pragma once

#include "engine/ui/Image.hpp"

namespace brindle {

/// Shows a value from 0 to 1 by an image's fill, and by a handle that rides across its own parent.
class Slider final : public Element {
public:
    float GetValue() const { return value; }
    void SetValue(float next);

    void Describe(Fields& fields) override;
    void OnCreate() override { SetValue(value); }

private:
    float value = 0;
    Ref<Image> fill;
    Ref<Rect> handle;
};

}  // namespace brindle
