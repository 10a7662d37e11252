#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

/// An image that the renderer makes while the game runs: a model's portrait, or what a camera sees.
class Picture : public Asset {
public:
    void Describe(Fields& fields) override;

    glm::ivec2 Pixels() const { return size; }
    /// Width over height.
    float Aspect() const { return size.x / size.y; }

protected:
    explicit Picture(float usualPixels) : size(usualPixels) {}

private:
    Vec2 size;
};

}  // namespace brindle
