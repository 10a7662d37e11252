/*
 * Reads anchors, alignments and margins from content, choosing the form by the value's shape. A
 * list of four gives both corners of an anchor or all four margins, and shorter forms go to the
 * reader of a two-number vector. An alignment is read as an anchor and reduced to its middle, so
 * it takes the same names.
 */
#include "engine/ui/Anchor.hpp"

#include <array>

#include "engine/content/Fields.hpp"

namespace brindle {
namespace {

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

constexpr Anchor PointAnchor(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr std::array<NamedAnchor, 16> kNamedAnchors{{
    {"center", PointAnchor(0.5F, 0.5F)},
    {"left", PointAnchor(0, 0.5F)},
    {"right", PointAnchor(1, 0.5F)},
    {"top", PointAnchor(0.5F, 1)},
    {"bottom", PointAnchor(0.5F, 0)},
    {"topLeft", PointAnchor(0, 1)},
    {"topRight", PointAnchor(1, 1)},
    {"bottomLeft", PointAnchor(0, 0)},
    {"bottomRight", PointAnchor(1, 0)},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretchX", {{0, 0.5F}, {1, 0.5F}}},
    {"stretchY", {{0.5F, 0}, {0.5F, 1}}},
    {"stretchLeft", {{0, 0}, {0, 1}}},
    {"stretchRight", {{1, 0}, {1, 1}}},
    {"stretchTop", {{0, 1}, {1, 1}}},
    {"stretchBottom", {{0, 0}, {1, 0}}},
}};

bool HasFourNumbers(const Value& value) {
    return value.IsList() && value.Count() == Vec4::length();
}

}  // namespace

void Read(const Value& value, Anchor& anchor) {
    if (value.IsText()) {
        std::array<std::string_view, kNamedAnchors.size()> names;
        for (std::size_t index = 0; index < names.size(); ++index) names[index] = kNamedAnchors[index].name;
        // The names keep the table's order, so the index chosen also finds the anchor. Without a
        // choice the anchor keeps its value.
        if (const auto index = ReadChoice(value, value.Text(), names)) anchor = kNamedAnchors[*index].anchor;
    } else if (HasFourNumbers(value)) {
        Vec4 numbers(0);
        Read(value, numbers);
        anchor = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    } else {
        Read(value, anchor.min);
        // Two equal points: the element stretches along neither axis.
        anchor.max = anchor.min;
    }
}

void Read(const Value& value, Alignment& alignment) {
    Anchor anchor;
    Read(value, anchor);
    // "stretchTop" runs from (0, 1) to (1, 1) and so gives (0.5, 1), the same as "top".
    alignment.point = (anchor.min + anchor.max) / 2.0F;
}

void Read(const Value& value, Margins& margins) {
    if (HasFourNumbers(value)) {
        Vec4 numbers(0);
        Read(value, numbers);
        // Content starts at the left and goes on to the top: [10, 20, 30, 40] gives low (10, 40)
        // and high (30, 20).
        margins = {{numbers.x, numbers.w}, {numbers.z, numbers.y}};
    } else {
        Read(value, margins.low);
        margins.high = margins.low;
    }
}

}  // namespace brindle
