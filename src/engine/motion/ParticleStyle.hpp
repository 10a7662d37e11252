#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"
#include "engine/motion/Curve.hpp"

namespace brindle {

class Fields;

/// How a particle is at one moment, relative to where it was born.
struct ParticleLook {
    Vec3 offset;
    float size;
    float degrees;
    Color color;
};

/// How the particles of one system fly and look. A particle's whole life follows from its seed, so nothing is
/// worked out for one that nobody sees. Each `Vec2` is a range to draw from.
class ParticleStyle {
public:
    enum class Shape { Cone, Ring };

    void Describe(Fields& fields);

    float Life(std::uint64_t seed) const;
    /// A flat particle keeps to the plane of the screen.
    ParticleLook At(std::uint64_t seed, float age, Quat facing, bool isFlat) const;

private:
    Vec3 Heading(float around, float across, bool isFlat) const;
    Color ColorAt(float moment) const;

    Vec2 life{1};
    Vec2 speed{1};
    Shape shape = Shape::Cone;
    /// Degrees that a cone opens to each side of up; 180 is a sphere.
    float spread = 180;
    float radius = 0;
    Vec3 box{0};
    float gravity = 0;
    /// Speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    Vec2 size{1};
    Curve sizes{1};
    Vec2 angle{0};
    Vec2 spin{0};
    /// Passed through over a life.
    std::vector<Color> colors{kWhite};
    /// One is drawn for each particle.
    std::vector<Color> tints{kWhite};
};

}  // namespace brindle
