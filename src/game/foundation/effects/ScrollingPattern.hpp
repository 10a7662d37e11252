#pragma once

#include "engine/visual/ModelRenderer.hpp"

namespace brindle {

/// Keeps the stripes of a model running, by default of the one on its own object.
class ScrollingPattern : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

protected:
    explicit ScrollingPattern(Vec2 usualDirection) : direction(usualDirection) {}

private:
    /// Stripes a second.
    float speed = 1;
    Vec2 direction;
    Ref<ModelRenderer> material;
};

class AdsBilboardAnimation final : public ScrollingPattern {
public:
    AdsBilboardAnimation() : ScrollingPattern({1, 0}) {}
};

class TankPalet final : public ScrollingPattern {
public:
    TankPalet() : ScrollingPattern({0, 1}) {}
};

}  // namespace brindle
