/*
 * Answers a walk with a straight line where one is clear, and otherwise with a weighted A* search
 * over the grid's nodes, whose trail is then cut down to a few corners. Search, Expand and Offer
 * share one record for each node, the open heap and the current goal, so a Pathfinder can run only
 * one search at a time. When the goal cannot be reached, the walk leads to the nearest node that
 * was found.
 */
#include "engine/navigation/Pathfinder.hpp"

#include <limits>
#include <utility>

namespace brindle {
namespace {

// Costs are in cells.
constexpr float kDiagonalCost = 1.4142F;
// Entering one tight cell costs as much as six clear ones, so a detour of up to five extra cells
// is preferred to it.
constexpr float kTightCostFactor = 6;
constexpr float kTrespassCostFactor = 10;
// Overrating the distance left visits far fewer cells; straightening takes out most of what it adds.
constexpr float kEagerness = 1.5F;
constexpr std::size_t kStraightenStride = 6;

float CellsBetween(NavCell a, NavCell b) {
    const Vec2 span = glm::abs(a - b);
    // Diagonal steps cover the shorter span and straight ones the rest: 5 by 2 cells give 5 +
    // 0.4142 * 2 = 5.83.
    return std::max(span.x, span.y) + (kDiagonalCost - 1) * std::min(span.x, span.y);
}

Vec3 PointOn(const NavNode& node, Vec2 point) {
    return AtHeight(point, node.surface->HeightAt(point));
}

Vec3 MiddleOf(const NavNode& node) {
    return AtHeight(NavGrid::CenterOf(node.cell), node.height);
}

}  // namespace

// One record for each node, in the same order, so that RecordOf can find it by the node's place in
// the list.
Pathfinder::Pathfinder(const NavGrid& grid) : _grid(grid), _records(grid.Nodes().size()) {
    _open.reserve(_records.size());
    _trail.reserve(_records.size());
}

NavPath Pathfinder::Find(Vec3 from, Vec3 to, AreaMask areas) {
    NavPath path{.end = from};
    const NavCell wanted = NavGrid::CellOf(OnMap(to));
    const NavNode* start = _grid.NodeAt(from);
    // Off the grid or inside an obstacle, the walk first goes to the nearest clear node, as a
    // corner of its own. A start in some other area is kept, and Expand leads out of it.
    if (!start || start->areas.bits == 0) {
        start = _grid.Nearest(from, areas);
        if (!start) return path;
        from = path.corners[path.count++] = MiddleOf(*start);
    }
    _goal = _grid.Lowest(wanted, areas);
    // The line may end in the right cell but on another floor, hence the comparison with the goal.
    if (_goal && NavGrid::Trace(*start, OnMap(from), OnMap(to), areas, NavGrid::Brush::AtEnds) == _goal) {
        path.end = path.corners[path.count++] = PointOn(*_goal, OnMap(to));
        return path;
    }

    if (!_goal) _goal = _grid.Nearest(to, areas);
    if (!_goal) return path;
    _areas = areas;
    const NavNode& last = Search(*start);
    path.end = last.cell == wanted ? PointOn(last, OnMap(to)) : MiddleOf(last);
    Straighten(OnMap(from), last, path);
    return path;
}

const NavNode& Pathfinder::Search(const NavNode& start) {
    // Makes the records of earlier searches stale at once, without clearing them.
    ++_search;
    _open.clear();
    Offer(start, nullptr, 0);
    const NavNode* nearest = &start;
    float least = std::numeric_limits<float>::max();
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end());
        const NavNode& node = *_open.back().node;
        _open.pop_back();
        if (&node == _goal) return node;
        // Offer adds a second entry when it finds a cheaper way to a node, so the dearer one turns
        // up here later and is dropped.
        if (std::exchange(RecordOf(node).isSettled, true)) continue;
        // Remembers the closest node in the wanted areas, in case the heap runs empty before the
        // goal comes up.
        if (const float left = CellsBetween(node.cell, _goal->cell);
            left < least && node.areas.Meets(_areas)) {
            least = left;
            nearest = &node;
        }
        Expand(node);
    }
    return *nearest;
}

void Pathfinder::Expand(const NavNode& node) {
    // Whoever stands where it may not can cross any area to get out, but never steps back in.
    const bool isTrespassing = !node.areas.Meets(_areas);
    const AreaMask allowed = isTrespassing ? AreaMask() : _areas;
    const float cost = RecordOf(node).cost;
    const auto offer = [&](const NavNode& next, float length) {
        const float factor = isTrespassing ? kTrespassCostFactor : 1;
        // A diagonal step out of a forbidden area into a tight cell costs 1.4142 * 10 * 6, about
        // 85.
        Offer(next, &node, cost + length * factor * (next.isTight ? kTightCostFactor : 1));
    };

    std::array<const NavNode*, 4> sides{};
    for (const auto side : {NavNode::East, NavNode::West, NavNode::North, NavNode::South}) {
        sides[side] = node.Across(side, allowed);
        if (sides[side]) offer(*sides[side], 1);
    }
    for (const auto sideX : {NavNode::East, NavNode::West}) {
        for (const auto sideZ : {NavNode::North, NavNode::South}) {
            // A diagonal needs both cells beside it open, and both ways round must meet on the
            // same node, so it cuts no corner and changes no floor.
            if (!sides[sideX] || !sides[sideZ]) continue;
            const NavNode* corner = sides[sideX]->Across(sideZ, allowed);
            if (corner && corner == sides[sideZ]->links[sideX]) offer(*corner, kDiagonalCost);
        }
    }
}

void Pathfinder::Offer(const NavNode& node, const NavNode* previous, float cost) {
    Record& record = RecordOf(node);
    // A settled node is not opened again, even for a cheaper way, so walks come out short but not
    // always the shortest.
    if (record.search == _search && (record.isSettled || record.cost <= cost)) return;
    record = {previous, cost, _search, false};
    _open.push_back({cost + kEagerness * CellsBetween(node.cell, _goal->cell), &node});
    std::push_heap(_open.begin(), _open.end());
}

void Pathfinder::Straighten(Vec2 from, const NavNode& last, NavPath& path) {
    // The trail runs backwards: its first node is the walk's last.
    _trail.clear();
    for (const NavNode* node = &last; node; node = RecordOf(*node).previous) _trail.push_back(node);
    const auto pointAt = [&](std::size_t index) { return index == 0 ? path.end : MiddleOf(*_trail[index]); };

    std::size_t corner = _trail.size() - 1;
    do {
        const NavNode& node = *_trail[corner];
        const auto isInSight = [&](std::size_t index) {
            // A clear node may not aim at a tight one along the way, only at the last, or corners
            // would end up against walls.
            const bool mayBrush = index == 0 || !_trail[index]->isTight || node.isTight;
            return mayBrush && NavGrid::Trace(node, from, OnMap(pointAt(index)), _areas,
                                              NavGrid::Brush::AtEnds) == _trail[index];
        };
        // The next node on the trail is taken unseen, since the search has already stepped there,
        // so each round gets on. A trail of one node stays at 0 and yields just the end.
        corner -= std::min<std::size_t>(corner, 1);
        // Long strides save most of the sight checks, and single ones then find the last node in
        // view: from 19, strides may reach 13, and single steps 11.
        for (const std::size_t stride : {kStraightenStride, std::size_t{1}}) {
            while (corner >= stride && isInSight(corner - stride)) corner -= stride;
        }
        from = OnMap(path.corners[path.count++] = pointAt(corner));
    } while (corner > 0 && path.count < NavPath::kMostCorners);
    // `path.end` still tells where the whole walk ends, though the last corner falls short of it.
    path.isCutShort = corner > 0;
}

}  // namespace brindle
