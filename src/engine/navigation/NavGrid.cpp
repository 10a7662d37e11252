/*
 * Lays square cells over all surfaces, each with a column of floors linked from the highest down.
 * The constructor's steps rely on their order: Measure sizes the storage, Lay fills the columns,
 * Cover takes out floors that lie too close under others, Block marks what obstacles shut or
 * crowd, and Link joins the nodes to the floors left beside them. After that the queries only
 * read, going through a column, over the whole node list, or from link to link.
 */
#include "engine/navigation/NavGrid.hpp"

#include <limits>

namespace brindle {
namespace {

constexpr float kHighestStep = 0.35F;
constexpr float kHeadroom = 1.5F;
// Surfaces that differ by less than this in height are the same floor.
constexpr float kSameFloor = 0.05F;
// A surface of 1 by 1 at the origin ends at 0.5, right on the centres of cells 2 and -2. The slack
// keeps rounding from dropping them.
constexpr float kEdgeSlack = 1e-3F;
// From a cell's centre to its corner: nothing nearer than this may be solid, or a walker could stand in it.
constexpr float kSolidMargin = NavGrid::kCellSize * 0.7072F;
constexpr float kTightMargin = 0.45F;
// Counted by borders crossed, so a diagonal walk, which crosses two for each cell it gains, uses
// this up twice as fast.
constexpr int kMostBrushedCells = 4;
// In the order of NavNode::Side, which indexes `links`.
constexpr std::array<NavCell, 4> kSideSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

template <class Visit>
void NavGrid::ForEachCell(const Footprint& footprint, float margin, const Visit& visit) {
    // Clipped to the measured bounds, so an obstacle that juts out never reaches a column that
    // does not exist. Without surfaces `_last` stays below `_first`, and nothing is visited.
    const NavCell first = glm::max(CellOf(footprint.center - footprint.Reach() - margin), _first);
    const NavCell last = glm::min(CellOf(footprint.center + footprint.Reach() + margin), _last);
    for (NavCell cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            const float distance = footprint.DistanceTo(CenterOf(cell));
            if (distance <= margin) visit(cell, distance);
        }
    }
}

NavGrid::NavGrid(std::vector<NavSurface> surfaces, const std::vector<NavBlock>& blocks)
    : _surfaces(std::move(surfaces)) {
    // The largest first, so that a yard laid on the ground takes its place.
    std::sort(_surfaces.begin(), _surfaces.end(), [](const NavSurface& a, const NavSurface& b) {
        return a.footprint.halfSize.x * a.footprint.halfSize.y >
               b.footprint.halfSize.x * b.footprint.halfSize.y;
    });
    Measure();
    for (const NavSurface& surface : _surfaces) {
        ForEachCell(surface.footprint, kEdgeSlack, [&](NavCell cell, float) { Lay(surface, cell); });
    }
    for (NavNode* top : _tops) Cover(top);
    for (const NavBlock& block : blocks) Block(block);
    for (NavNode& node : _nodes) Link(node);
}

void NavGrid::Measure() {
    std::size_t mostNodes = 0;
    for (const NavSurface& surface : _surfaces) {
        const Vec2 reach = surface.footprint.Reach() + kEdgeSlack;
        const NavCell first = CellOf(surface.footprint.center - reach);
        const NavCell last = CellOf(surface.footprint.center + reach);
        _first = mostNodes == 0 ? first : glm::min(_first, first);
        _last = mostNodes == 0 ? last : glm::max(_last, last);
        // A surface lays at most one node in a cell, so the cells of all the bounding boxes
        // together are enough for every node.
        mostNodes += static_cast<std::size_t>(last.x - first.x + 1) * (last.y - first.y + 1);
    }
    // Nodes point at each other, so the list must never move.
    _nodes.reserve(mostNodes);
    _tops.resize(static_cast<std::size_t>(_last.x - _first.x + 1) * (_last.y - _first.y + 1));
}

void NavGrid::Lay(const NavSurface& surface, NavCell cell) {
    const float height = surface.HeightAt(CenterOf(cell));
    // `place` is the pointer to rewrite, be it the column's top or some node's `below`. With
    // floors at 3 and 0, a surface at 1 passes the first and goes in above the second. Within
    // kSameFloor of a floor it takes over that node instead.
    NavNode** place = &_tops[ColumnOf(cell)];
    while (*place && (*place)->height > height + kSameFloor) place = &(*place)->below;
    if (!*place || (*place)->height < height - kSameFloor) {
        _nodes.push_back({.below = *place, .cell = cell});
        *place = &_nodes.back();
    }
    (*place)->surface = &surface;
    (*place)->height = height;
    (*place)->areas = surface.areas;
}

void NavGrid::Cover(NavNode* top) {
    for (NavNode* node = top; node; node = node->below) {
        while (node->below &&
               (!node->surface->isOpenBelow || node->height - node->below->height < kHeadroom)) {
            // The node leaves its column but stays in `_nodes`, so it must lose its areas for
            // Nearest to pass over it.
            node->below->areas = {0};
            node->below = node->below->below;
        }
    }
}

void NavGrid::Block(const NavBlock& block) {
    ForEachCell(block.footprint, kTightMargin, [&](NavCell cell, float distance) {
        for (NavNode* node = TopOf(cell); node; node = node->below) {
            // Spares floors at or above the top, and those with headroom under the bottom. A block
            // from 2 to 3 spares a floor at 0, as 0 + 1.5 is not above 2, but not one at 1.
            if (node->height >= block.top || node->height + kHeadroom <= block.bottom) continue;
            node->isTight = true;
            if (distance < kSolidMargin) node->areas = {0};
        }
    });
}

void NavGrid::Link(NavNode& node) const {
    for (std::size_t side = 0; side < kSideSteps.size(); ++side) {
        const NavNode* top = TopOf(node.cell + kSideSteps[side]);
        // Cover left the floors of a column at least kHeadroom apart, so no more than one of them
        // is within a step.
        const NavNode* next = top;
        while (next && std::abs(next->height - node.height) > kHighestStep) next = next->below;
        node.links[side] = next;
        // The neighbour has floors, but none within a step. A column without floors does not make
        // the node tight.
        if (top && !next) node.isTight = true;
    }
}

std::size_t NavGrid::ColumnOf(NavCell cell) const {
    return static_cast<std::size_t>(cell.y - _first.y) * (_last.x - _first.x + 1) + (cell.x - _first.x);
}

NavNode* NavGrid::TopOf(NavCell cell) const {
    const bool isInside = cell.x >= _first.x && cell.x <= _last.x && cell.y >= _first.y && cell.y <= _last.y;
    return isInside ? _tops[ColumnOf(cell)] : nullptr;
}

const NavNode* NavGrid::NodeAt(Vec3 point) const {
    // Between floors at 3 and 0, a point at 1.6 belongs to the upper one and a point at 1.4 to the
    // lower. The node may be one that an obstacle has emptied, so callers look at its areas.
    const NavNode* node = TopOf(CellOf(OnMap(point)));
    while (node && node->below && point.y < (node->height + node->below->height) / 2) node = node->below;
    return node;
}

const NavNode* NavGrid::Lowest(NavCell cell, AreaMask areas) const {
    const NavNode* lowest = nullptr;
    for (const NavNode* node = TopOf(cell); node; node = node->below) {
        if (node->areas.Meets(areas)) lowest = node;
    }
    return lowest;
}

const NavNode* NavGrid::Nearest(Vec3 point, AreaMask areas) const {
    const NavNode* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const NavNode& node : _nodes) {
        if (node.isTight || !node.areas.Meets(areas)) continue;
        const Vec3 offset = AtHeight(CenterOf(node.cell), node.height) - point;
        if (glm::dot(offset, offset) >= least) continue;
        least = glm::dot(offset, offset);
        nearest = &node;
    }
    return nearest;
}

const NavNode* NavGrid::Trace(const NavNode& node, Vec2 from, Vec2 to, AreaMask areas, Brush brush) {
    // The borders still to cross on each axis. `from` must lie in the cell of `node`, whose own
    // areas are not checked, so a walk can start where it could not enter.
    NavCell left = glm::abs(CellOf(to) - node.cell);
    const Vec2 way = to - from;
    const NavNode::Side sideX = way.x > 0 ? NavNode::East : NavNode::West;
    const NavNode::Side sideZ = way.y > 0 ? NavNode::North : NavNode::South;
    // Which side of the line the cell's far corner is on tells through which border the line leaves.
    const Vec2 span = glm::abs(way);
    const Vec2 toCorner = (CenterOf(node.cell) - from) * glm::sign(way) + kCellSize / 2;
    // Above 0 the line leaves through the x border first. From (0, 0) to (0.5, 0.25) it starts at
    // 0.03125, so x is crossed; that takes off 0.0625, so z comes next, and then x again.
    float lean = toCorner.y * span.x - toCorner.x * span.y;
    const float graze = kEdgeSlack * (span.x + span.y);

    const NavNode* at = &node;
    int brushed = 0;
    bool isLeaving = node.isTight;
    while (left.x + left.y > 0) {
        const bool alongX = left.y == 0 || (left.x > 0 && lean > 0);
        const bool isGrazing = left.x > 0 && left.y > 0 && std::abs(lean) < graze;
        // A line through a corner touches the cells on both sides of it, so both must be open.
        // Otherwise a walk could slip between two blocked cells that meet only there.
        if (isGrazing && !at->Across(alongX ? sideZ : sideX, areas)) return nullptr;
        at = at->Across(alongX ? sideX : sideZ, areas);
        if (!at) return nullptr;
        --(alongX ? left.x : left.y);
        lean += kCellSize * (alongX ? -span.y : span.x);

        if (brush == Brush::Anywhere) continue;
        // A tight run may open the walk or close it, but not lie between clear cells: coming out
        // of one that the walk did not start in fails here, and so does a fifth tight cell in a
        // row.
        if (at->isTight ? ++brushed > kMostBrushedCells : brushed > 0 && !isLeaving) return nullptr;
        if (at->isTight) continue;
        isLeaving = false;
        brushed = 0;
    }
    return at;
}

}  // namespace brindle
