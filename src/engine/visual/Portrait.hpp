#pragma once

#include "engine/visual/Model.hpp"
#include "engine/visual/Picture.hpp"

namespace brindle {

/// A still picture of a dressed model, framed to fit and outlined, for a sprite to show. It is drawn once,
/// when first shown.
class Portrait final : public Picture {
public:
    Portrait() : Picture(192) {}

    void Describe(Fields& fields) override;

    ModelLook look;
    /// Degrees by which the model is turned about y and then tipped towards the viewer (x) and rolled (z).
    /// Without any, the viewer looks along +z.
    Vec3 rotation{20, -25, 0};
    /// Turns of joints away from rest, in degrees.
    std::map<std::string, Vec3, std::less<>> pose;
    /// Above 1 the picture closes in on `focus`, a point of the whole picture from (0, 0) to (1, 1).
    float zoom = 1;
    Vec2 focus{0.5F};
    /// In pixels.
    float outline = 4;
};

}  // namespace brindle
