#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"

namespace brindle {

class Model;
class Value;

/// The flat shapes come last, from `Plane` on.
enum class PartShape {
    Group,
    Use,
    Box,
    Cylinder,
    Cone,
    Ball,
    Dome,
    Rock,
    Roof,
    Wedge,
    Ring,
    Lathe,
    Bar,
    Prism,
    Slab,
    Plane,
    Disc,
    Patch,
    Path
};

/// How a surface takes the light. The world's shader knows these by number.
enum class Finish { Matte, Glow, Scroll, Mottled, Glass };

/// A colour, and the name under which it can be recoloured.
struct Paint {
    std::string name;
    Color color;
};

/// One way of multiplying a part.
struct Copying {
    enum class Kind { Mirror, Repeat, Around, Scatter };

    Kind kind = Kind::Mirror;
    int count = 2;
    /// The mirror's scale, the step, the axis and angle of one turn, or the area's size.
    Vec3 amount{0};
};

/// One line of a model; see docs/models.md.
struct ModelPart {
    PartShape shape = PartShape::Group;
    /// What follows the shape's name: its size, or its points.
    std::vector<float> numbers;
    /// Copies take these in turn.
    std::vector<Paint> paints;
    /// The colour at the top, where it differs from that at the bottom.
    std::optional<Paint> fade;
    float shade = 1;
    float vary = 0;
    Finish finish = Finish::Matte;
    bool isSmooth = false;
    bool castsShadow = true;

    std::optional<float> bevel;
    std::optional<int> sides;
    Vec2 taper{1};
    Vec2 lean{0};
    float arc = 360;
    float round = 0;
    float rough = 0;
    int seed = 0;

    Vec3 position{0};
    /// `position` is the middle of the shape's underside, rather than its centre.
    bool isStanding = false;
    Vec3 turn{0};
    Vec3 scale{1};
    Vec3 jitter{0};
    std::vector<Copying> copyings;
    std::string joint;

    const Model* used = nullptr;
    std::map<std::string, Paint, std::less<>> repaints;
    std::vector<ModelPart> members;

    bool IsFlat() const { return shape >= PartShape::Plane; }
};

/// Where a model's parts are read to, with the colours that the model itself names.
struct PartList {
    const std::map<std::string, Color, std::less<>>& colors;
    std::vector<ModelPart>& parts;
};

void Read(const Value& value, PartList& list);

}  // namespace brindle
