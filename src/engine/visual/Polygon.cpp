/*
 * Prepares flat outlines for the shapes: numbers become points, the points are put in
 * anticlockwise order, corners are rounded and the outline is cut into triangles. The order must
 * be settled before the cutting, because the ear test takes a positive area to mean a corner that
 * bulges outwards.
 */
#include "engine/visual/Polygon.hpp"

namespace brindle {
namespace {

constexpr int kCornerSteps = 4;
constexpr float kLeastArea = 1e-8F;

// Positive when a, b and c run anticlockwise: (0, 0), (1, 0), (0, 1) gives 1.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::array<Vec2, 3> CornerAt(const Polygon& polygon, std::size_t index) {
    const std::size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

// A corner without area counts as an ear, so points along a straight line get removed too. Points
// are compared by value, so a repeat of one of the three corners does not block the ear.
bool IsEar(const Polygon& polygon, const std::array<Vec2, 3>& corner) {
    const Vec2 a = corner[0];
    const Vec2 b = corner[1];
    const Vec2 c = corner[2];
    const auto isInside = [&](Vec2 point) {
        return point != a && point != b && point != c && TwiceArea(a, b, point) >= 0 &&
               TwiceArea(b, c, point) >= 0 && TwiceArea(c, a, point) >= 0;
    };
    const float area = TwiceArea(a, b, c);
    return std::abs(area) < kLeastArea ||
           (area > 0 && std::none_of(polygon.begin(), polygon.end(), isInside));
}

// Goes halfway at most, so that the curves at the two ends of an edge cannot overlap: a distance
// of 3 on an edge of 4 gives 2.
Vec2 StepTowards(Vec2 from, Vec2 to, float distance) {
    return glm::mix(from, to, std::min(0.5F, distance / glm::distance(from, to)));
}

}  // namespace

// An odd number at the end is left out.
Polygon PointsOf(std::span<const float> numbers) {
    Polygon points;
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2)
        points.emplace_back(numbers[index], numbers[index + 1]);
    return points;
}

// Adds up signed triangles fanned out from the first point; what lies outside a concave outline
// cancels out.
Polygon Anticlockwise(Polygon polygon) {
    float area = 0;
    for (std::size_t index = 2; index < polygon.size(); ++index)
        area += TwiceArea(polygon.front(), polygon[index - 1], polygon[index]);
    if (area < 0) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

Polygon RoundCorners(const Polygon& points, float radius, bool isClosed) {
    if (radius <= 0) return points;
    Polygon rounded;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const auto [before, corner, after] = CornerAt(points, index);
        if (!isClosed && (index == 0 || index + 1 == points.size())) {
            rounded.push_back(corner);
            continue;
        }
        const Vec2 from = StepTowards(corner, before, radius);
        const Vec2 to = StepTowards(corner, after, radius);
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float t = static_cast<float>(step) / kCornerSteps;
            // A quadratic Bezier curve, pulled towards the corner without reaching it.
            const Vec2 point = glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t);
            // Curves that meet halfway along an edge share a point, which is kept once.
            if (rounded.empty() || glm::distance(point, rounded.back()) > 1e-4F) rounded.push_back(point);
        }
    }
    return rounded;
}

std::vector<std::array<Vec2, 3>> Triangulate(Polygon polygon) {
    std::vector<std::array<Vec2, 3>> triangles;
    while (polygon.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < polygon.size() && !IsEar(polygon, CornerAt(polygon, ear))) ++ear;
        // Each pass removes one corner, so the loop ends, and n corners give n - 2 triangles.
        triangles.push_back(CornerAt(polygon, ear));
        polygon.erase(polygon.begin() + ear);
    }
    return triangles;
}

}  // namespace brindle
