/*
 * Builds the triangles of one part: a plain shape chosen by kind, then a pass over its corners
 * that tapers, leans, stands and roughens it. Solids are made of bands between hoops and caps over
 * outlines, or of a profile turned about y. Facets face outwards because outlines run from +x
 * towards +z and profiles run from bottom to top, so a new shape must keep to both. Boxes and most
 * round shapes have a plainer form for shadows, while the others ignore the detail asked for.
 */
#include "engine/visual/Shapes.hpp"

#include "engine/core/Random.hpp"
#include "engine/visual/Bounds.hpp"
#include "engine/visual/Polygon.hpp"

namespace brindle {
namespace {

using Facets = std::vector<Facet>;
/// Points round the y axis, from +x towards +z.
using Hoop = std::vector<Vec3>;

// Below this least width a part gets no bevel of its own accord, but one that it sets still
// counts.
constexpr float kThinnestBevelled = 0.24F;
constexpr float kBevelShare = 0.13F;
constexpr float kWidestBevel = 0.08F;
/// As a share of a rock's least width.
constexpr float kRockRoughness = 0.085F;
constexpr int kTubeSides = 6;
constexpr int kPathEndSides = 16;
/// The blur hides the corners in the shadow of anything narrower.
constexpr float kWidestPlainShadow = 1.3F;

// Missing numbers repeat the first: 2 gives 2 by 2 by 2, and 2 3 gives 2 wide, 3 high and 2 deep.
Vec3 SizeOf(const ModelPart& part) {
    const std::vector<float>& given = part.numbers;
    return {given[0], given[given.size() > 1 ? 1 : 0], given[given.size() > 2 ? 2 : 0]};
}

// Wider shapes get more sides unless the part sets them: a width of 1 gives 10.
int SidesOf(const ModelPart& part, float width) {
    return part.sides.value_or(width < 0.3F ? 6 : width < 0.8F ? 8 : width < 1.6F ? 10 : width < 3 ? 12 : 16);
}

/// How a round shape is drawn: with how many sides, and how much narrower so as to stay inside itself.
struct Roundness {
    Roundness(int fullSides, float width, Detail detail) : sides(fullSides) {
        const int shadowSides = width < 0.5F ? 4 : 6;
        if (detail == Detail::Full || width > kWidestPlainShadow || sides <= shadowSides) return;
        // The flat sides of the full shape come nearer to the axis than its corners, by this
        // factor. Narrowed by it, the shadow's corners stay within those sides: a width of 1 has
        // 10 sides, so its shadow has 6 and is 0.951 times as wide.
        narrowing = std::cos(kPi / sides);
        sides = shadowSides;
    }

    int sides;
    float narrowing = 1;
};

float BevelOf(const ModelPart& part, Vec3 size) {
    const float least = std::min({size.x, size.y, size.z});
    const float usual = least < kThinnestBevelled ? 0 : std::min(least * kBevelShare, kWidestBevel);
    return std::min(part.bevel.value_or(usual), least / 2);
}

// Takes whole turns, so 0.25 is a right angle.
Vec2 OnCircle(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

Vec3 AtHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}

// The first point is repeated at the end, so that AddBand closes the loop. The outline must not be
// empty.
Hoop HoopOf(const Polygon& outline, float y) {
    Hoop hoop;
    for (const Vec2 point : outline) hoop.push_back(AtHeight(point, y));
    hoop.push_back(hoop.front());
    return hoop;
}

// Joins two hoops of equal length, point by point. An empty lower hoop adds nothing, which
// Revolved relies on for its first.
void AddBand(Facets& facets, const Hoop& lower, const Hoop& upper) {
    for (std::size_t index = 0; index + 1 < lower.size(); ++index) {
        facets.push_back({lower[index], upper[index], lower[index + 1]});
        facets.push_back({lower[index + 1], upper[index], upper[index + 1]});
    }
}

// The outline must be anticlockwise in x and z. Its triangles then face down as they are, and
// swapping two corners turns them up.
void AddCap(Facets& facets, const Polygon& outline, float y, bool facesUp) {
    for (const auto& [a, b, c] : Triangulate(outline))
        facets.push_back({AtHeight(a, y), AtHeight(facesUp ? c : b, y), AtHeight(facesUp ? b : c, y)});
}

template <class Move>
Facets Moved(Facets facets, const Move& move) {
    for (Facet& facet : facets) {
        for (Vec3& corner : facet) corner = move(corner);
    }
    return facets;
}

// The half step puts the middle of a side, not a corner, towards +x. Four sides thus make a square
// that lies along the axes.
Polygon Circle(Vec2 centre, Vec2 radii, int sides) {
    Polygon outline;
    for (int side = 0; side < sides; ++side)
        outline.push_back(centre + radii * OnCircle((side + 0.5F) / sides));
    return outline;
}

/// A rectangle with its corners cut off: always eight points.
Polygon Chamfered(Vec2 half, float cut) {
    // Without a cut the points coincide in pairs. The count stays at eight, so that AddBand can
    // join a cut rectangle to an uncut one.
    const Vec2 in = half - cut;
    return {{half.x, in.y},   {in.x, half.y},   {-in.x, half.y}, {-half.x, in.y},
            {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}, {half.x, -in.y}};
}

Facets Extruded(const Polygon& outline, float bottom, float top) {
    Facets facets;
    AddCap(facets, outline, bottom, false);
    AddBand(facets, HoopOf(outline, bottom), HoopOf(outline, top));
    AddCap(facets, outline, top, true);
    return facets;
}

Facets MakeBox(const ModelPart& part, Detail detail) {
    const Vec3 size = SizeOf(part);
    // Roofs and wedges start as plain boxes, whose tops MakeShape then draws together into a
    // ridge.
    const float bevel = part.shape == PartShape::Box ? BevelOf(part, size) : 0;
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    if (bevel == 0 || detail == Detail::Shadow) {
        // Half the bevel would put the plain box's edges right on the slopes; a little more keeps
        // them beneath. A standing box has no slope at its foot, so its bottom is not raised.
        const float inset = bevel * 0.6F;
        return Extruded(Chamfered(half - inset, 0), part.isStanding ? -top : inset - top, top - inset);
    }
    const Polygon side = Chamfered(half, bevel);
    const Polygon end = Chamfered(half - bevel, 0);
    // A standing box goes straight down to the ground at full width, so it needs neither the lower
    // slope nor the smaller cap.
    const Hoop low = HoopOf(side, part.isStanding ? -top : bevel - top);
    const Hoop high = HoopOf(side, top - bevel);
    Facets facets;
    AddCap(facets, part.isStanding ? side : end, -top, false);
    if (!part.isStanding) AddBand(facets, HoopOf(end, -top), low);
    AddBand(facets, low, high);
    AddBand(facets, high, HoopOf(end, top));
    AddCap(facets, end, top, true);
    return facets;
}

/// Turns a profile of radii and heights about y. `twist` turns each hoop on from the last by that share of a
/// side.
Facets Revolved(const Polygon& profile, int sides, float arc, float twist = 0) {
    const bool isWhole = arc >= 360;
    // A part of a turn gets its share of the sides, rounded up: 10 sides over 90 degrees make 3
    // steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(sides * std::min(arc, 360.0F) / 360)));
    Facets facets;
    Hoop lower;
    // A whole turn starts half a side on, as Circle does, while a partial one has to start exactly
    // at +x.
    float phase = isWhole ? 0.5F : 0;
    for (const Vec2 point : profile) {
        Hoop hoop;
        for (int step = 0; step <= steps; ++step) {
            // The remainder brings the last point of a whole turn back to exactly the first, so
            // the seam leaves no gap.
            const float turns = ((isWhole ? step % steps : step) + phase) / steps * (isWhole ? 1 : arc / 360);
            hoop.push_back(AtHeight(OnCircle(turns) * point.x, point.y));
        }
        // When the profile starts on the axis, each hoop of a partial turn goes back through the
        // axis to its start. The bands then also cover the two cut faces.
        if (!isWhole && profile.front().x == 0) hoop.insert(hoop.end(), {Vec3(0, point.y, 0), hoop.front()});
        AddBand(facets, lower, hoop);
        lower = hoop;
        phase += twist;
    }
    return facets;
}

// Lists radius and height from the bottom of the axis to its top, so that the turned shape is
// closed at both ends. Radii come from the width alone; MakeRound stretches the depth afterwards.
Polygon RoundProfile(const ModelPart& part, Vec3 size, int sides, Detail detail) {
    const Vec2 half(size.x / 2, size.y / 2);
    if (part.shape == PartShape::Cone) return {{0, -half.y}, {half.x, -half.y}, {0, half.y}};
    Polygon profile{{0, -half.y}};
    if (part.shape == PartShape::Cylinder) {
        const float bevel = part.bevel || size.x >= 2 * kThinnestBevelled ? BevelOf(part, size) : 0;
        const float cut = detail == Detail::Full ? bevel : 0;
        // A shadow has no cut, so its rim is drawn in by half the bevel instead. That puts its top
        // edge on the middle of the slope it replaces.
        const Vec2 rim = half - (bevel - cut) / 2;
        const float foot = part.isStanding ? 0 : cut;
        profile.insert(profile.end(), {{rim.x - foot, -half.y},
                                       {rim.x, foot - half.y},
                                       {rim.x, rim.y - cut},
                                       {rim.x - cut, rim.y},
                                       {0, rim.y}});
        return profile;
    }
    const bool isDome = part.shape == PartShape::Dome;
    // Heights are divided about as finely as the circumference: with 8 sides, a ball has 4 bands
    // and a dome 2, both 45 degrees each.
    const int bands = isDome ? std::max(2, (sides + 2) / 4) : std::max(3, (sides + 1) / 2);
    // A ball skips band 0, its lower pole, which is already in the profile. A dome's band 0 is the
    // rim of its flat floor.
    for (int band = isDome ? 0 : 1; band < bands; ++band) {
        const Vec2 point = OnCircle(isDome ? 0.25F * band / bands : 0.5F * band / bands - 0.25F);
        profile.emplace_back(point.x * half.x, isDome ? point.y * size.y - half.y : point.y * half.y);
    }
    profile.emplace_back(0, half.y);
    return profile;
}

Facets MakeRound(const ModelPart& part, Detail detail) {
    const Vec3 size = SizeOf(part);
    const bool isRock = part.shape == PartShape::Rock;
    const int usualSides = SidesOf(part, std::max(size.x, size.z));
    // A rock takes one side fewer than usual and at most 9, unless the part sets them: 8 becomes
    // 7, and 16 becomes 9.
    const Roundness round(isRock && !part.sides ? std::min(usualSides - 1, 9) : usualSides,
                          std::max(size.x, size.z), detail);
    // The profile was made from the width, so z is scaled by depth over width; the width must not
    // be 0.
    const Vec3 stretch(round.narrowing, 1, round.narrowing * size.z / size.x);
    return Moved(
        Revolved(RoundProfile(part, size, round.sides, detail), round.sides, part.arc, isRock ? 0.5F : 0),
        [&](Vec3 point) { return point * stretch; });
}

// Takes the outer width, the tube's width and, if given, the tube's height. For 2 and 0.4 the
// tube's centre runs at 0.8 from the axis, and its outer face lies at 1. Dividing by the cosine
// makes the flat sides, rather than the corners, reach the tube's size.
Facets MakeRing(const ModelPart& part) {
    const Vec2 tube = Vec2(part.numbers[1], part.numbers.back()) / 2.0F;
    const int tubeSides = tube.x < 0.08F ? 4 : kTubeSides;
    Polygon profile = Circle({part.numbers[0] / 2 - tube.x, 0}, tube / std::cos(kPi / tubeSides), tubeSides);
    // Revolved joins neighbouring points only, so the tube closes by returning to its first.
    profile.push_back(profile.front());
    return Revolved(profile, SidesOf(part, part.numbers[0]), part.arc);
}

Facets MakeLathe(const ModelPart& part, Detail detail) {
    // Extra points on the axis, at the first and last heights, close the bottom and top. The given
    // points are pairs of width and height, listed upwards.
    Polygon profile{{0, part.numbers[1]}};
    float widest = 0;
    for (const Vec2 point : PointsOf(part.numbers)) {
        profile.emplace_back(point.x / 2, point.y);
        widest = std::max(widest, point.x);
    }
    profile.emplace_back(0, part.numbers.back());
    const Roundness round(SidesOf(part, widest), widest, detail);
    for (Vec2& point : profile) point.x *= round.narrowing;
    return Revolved(profile, round.sides, part.arc);
}

Facets MakeBar(const ModelPart& part) {
    const std::vector<float>& given = part.numbers;
    const int sides = part.sides.value_or(4);
    const Polygon section = Circle(Vec2(0), Vec2(given[0] / 2 / std::cos(kPi / sides)), sides);
    Facets facets;
    // After the thickness come points of three numbers, with a beam between neighbours: 7 numbers
    // make one beam and 10 make two.
    for (std::size_t index = 1; index + 5 < given.size(); index += 3) {
        const Vec3 from(given[index], given[index + 1], given[index + 2]);
        const Vec3 span = Vec3(given[index + 3], given[index + 4], given[index + 5]) - from;
        // A beam is built upwards along y, so it is first laid over by a quarter turn and then
        // aimed along the span.
        const Quat aim = LookRotation(span) * FromEuler({90, 0, 0});
        // Reaching a little past each point closes the gap at a bend.
        const Facets beam = Moved(Extruded(section, -given[0] / 4, glm::length(span) + given[0] / 4),
                                  [&](Vec3 point) { return from + aim * point; });
        facets.insert(facets.end(), beam.begin(), beam.end());
    }
    return facets;
}

// The points may be given in either direction, since they are put in order here before caps and
// bands depend on it.
Polygon OutlineOf(const ModelPart& part, std::size_t firstNumber) {
    return RoundCorners(Anticlockwise(PointsOf(std::span(part.numbers).subspan(firstNumber))), part.round,
                        true);
}

Facets MakeFlat(const Polygon& outline) {
    Facets facets;
    AddCap(facets, outline, 0, true);
    return facets;
}

Facets MakePath(const ModelPart& part) {
    const float radius = part.numbers[0] / 2;
    const Polygon points = RoundCorners(PointsOf(std::span(part.numbers).subspan(1)), part.round, false);
    Hoop left;
    Hoop right;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 point = AtHeight(points[index], 0);
        // An end of the path has one neighbour, and takes its own point for the missing one.
        const Vec3 in = Direction(point - AtHeight(points[index > 0 ? index - 1 : 0], 0));
        const Vec3 out = Direction(AtHeight(points[std::min(index + 1, points.size() - 1)], 0) - point);
        const Vec3 ahead = Direction(in + out);
        // Widens the offset at a bend so that the strip keeps its width: a right angle gives 1.41.
        // The limit of 0.5 stops a sharp bend from reaching out more than twice the radius.
        const float mitre = 1 / std::max({0.5F, glm::dot(ahead, in), glm::dot(ahead, out)});
        left.push_back(point - glm::cross(kUp, ahead) * radius * mitre);
        right.push_back(point + glm::cross(kUp, ahead) * radius * mitre);
    }
    Facets facets;
    // Going from right to left makes the strip face up.
    AddBand(facets, right, left);
    if (part.round <= 0) return facets;
    // Rounded paths end in whole discs, which reach half the path's width beyond the end points.
    for (const Vec2 end : {points.front(), points.back()})
        AddCap(facets, Circle(end, Vec2(radius / std::cos(kPi / kPathEndSides)), kPathEndSides), 0, true);
    return facets;
}

Facets MakePlainShape(const ModelPart& part, Detail detail) {
    const float first = part.numbers.front();
    // With a single number, the depth equals the width.
    const Vec2 half = Vec2(first, part.numbers.back()) / 2.0F;
    switch (part.shape) {
        case PartShape::Box:
        case PartShape::Roof:
        case PartShape::Wedge:
            return MakeBox(part, detail);
        case PartShape::Ring:
            return MakeRing(part);
        case PartShape::Lathe:
            return MakeLathe(part, detail);
        case PartShape::Bar:
            return MakeBar(part);
        case PartShape::Slab:
            return Extruded(OutlineOf(part, 1), 0, first);
        case PartShape::Prism:
            // Lays the extrusion over, so that the outline's second coordinate becomes the height
            // and the thickness runs along z. The minus sign makes this a turn; a mirroring would
            // leave the facets inside out.
            return Moved(Extruded(OutlineOf(part, 1), -first / 2, first / 2),
                         [](Vec3 point) { return Vec3(point.x, point.z, -point.y); });
        case PartShape::Plane:
            return MakeFlat(
                RoundCorners({half, {-half.x, half.y}, -half, {half.x, -half.y}}, part.round, true));
        case PartShape::Disc:
            // Sides are counted as for twice the width, so a disc of 0.5 gets 10 rather than 8.
            return MakeFlat(Circle(Vec2(0), half, SidesOf(part, 2 * first)));
        case PartShape::Patch:
            return MakeFlat(OutlineOf(part, 0));
        case PartShape::Path:
            return MakePath(part);
        default:
            return MakeRound(part, detail);
    }
}

/// The same for the same point, so that facets which share a corner stay joined.
Vec3 Dent(Vec3 point, std::uint64_t seed) {
    // Each axis feeds the seed for the next, so swapped coordinates give another dent. Rounding to
    // 512ths lets corners that differ by a tiny error usually dent alike.
    for (int axis = 0; axis < 3; ++axis) seed = RandomStream(seed + std::lround(point[axis] * 512)).Next();
    RandomStream random(seed);
    return {random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
}

}  // namespace

// The bounds are measured before anything moves, because taper, lean and standing all depend on
// how far up the plain shape a corner lies.
std::vector<Facet> MakeShape(const ModelPart& part, Detail detail, std::uint64_t seed) {
    Facets facets = MakePlainShape(part, detail);
    Bounds bounds;
    for (const Facet& facet : facets) bounds.Include(facet);
    const Vec3 size = bounds.Size();
    const bool hasRidge = part.shape == PartShape::Roof || part.shape == PartShape::Wedge;
    // A depth of 0 at the top makes the ridge, which runs along x.
    const Vec2 taper = part.taper * Vec2(1, hasRidge ? 0 : 1);
    // Half the depth moves a wedge's ridge over its +z edge, which makes that side upright: a
    // wedge 2 deep has its ridge at z = 1.
    const Vec2 lean = part.lean + Vec2(0, part.shape == PartShape::Wedge ? size.z / 2 : 0);
    // For a rock, a roughness of 0 means the usual one.
    const bool isUsualRock = part.shape == PartShape::Rock && part.rough == 0;
    const float rough = isUsualRock ? std::min({size.x, size.y, size.z}) * kRockRoughness : part.rough;
    return Moved(std::move(facets), [&](Vec3 point) {
        // Runs from 0 at the bottom to 1 at the top. Flat shapes stay at 0, so they neither taper
        // nor lean.
        const float height = size.y > 0 ? (point.y - bounds.min.y) / size.y : 0;
        // With a taper of 0.5, a corner at x = 2 halfway up is scaled by 0.75 and comes to 1.5.
        const Vec2 across = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + lean * height;
        point = AtHeight(across, point.y - (part.isStanding ? bounds.min.y : 0));
        // The lowest corners are dented sideways but not in height, so the underside stays level.
        return rough > 0 ? point + Dent(point, seed) * Vec3(rough, height > 0 ? rough : 0, rough) : point;
    });
}

}  // namespace brindle
