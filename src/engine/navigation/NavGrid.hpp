#pragma once

#include <array>
#include <vector>

#include "engine/navigation/AreaMask.hpp"
#include "engine/navigation/Footprint.hpp"

namespace brindle {

/// A `NavArea` in the world.
struct NavSurface {
    Footprint footprint;
    float centerHeight = 0;
    float slope = 0;
    AreaMask areas;
    bool isOpenBelow = false;

    float HeightAt(Vec2 point) const {
        return centerHeight + slope * glm::dot(point - footprint.center, footprint.forward);
    }
};

/// A `NavObstacle` in the world.
struct NavBlock {
    Footprint footprint;
    float bottom = 0;
    float top = 0;
};

using NavCell = glm::ivec2;

/// A square to stand on. Where floors lie over one another, a cell of the map has one for each.
struct NavNode {
    enum Side { East, West, North, South };

    /// The node that a step to each side leads to, or null.
    std::array<const NavNode*, 4> links{};
    NavNode* below = nullptr;
    const NavSurface* surface = nullptr;
    NavCell cell{0};
    float height = 0;
    /// Empty where an obstacle stands.
    AreaMask areas{0};
    /// So near a wall or a ledge that a walker brushes it: used only where there is no better way.
    bool isTight = false;

    /// The neighbour on a side, if it is in one of the areas.
    const NavNode* Across(Side side, AreaMask allowed) const {
        return links[side] && links[side]->areas.Meets(allowed) ? links[side] : nullptr;
    }
};

/// Where one can stand and step, as squares. It is built whole and never changes.
class NavGrid {
public:
    static constexpr float kCellSize = 0.25F;

    /// Whether a straight walk may brush walls. `AtEnds` allows it only to leave or reach a tight spot.
    enum class Brush { AtEnds, Anywhere };

    NavGrid(std::vector<NavSurface> surfaces, const std::vector<NavBlock>& blocks);
    NavGrid(const NavGrid&) = delete;
    NavGrid& operator=(const NavGrid&) = delete;

    // Cells are centred on round numbers, so that what a designer places is never on a border.
    static NavCell CellOf(Vec2 point) { return glm::floor(point / kCellSize + 0.5F); }
    static Vec2 CenterOf(NavCell cell) { return Vec2(cell) * kCellSize; }

    const std::vector<NavNode>& Nodes() const { return _nodes; }

    /// The node under a point that is nearest to it in height, or null.
    const NavNode* NodeAt(Vec3 point) const;
    /// The lowest floor of the cell that is in one of the areas, or null.
    const NavNode* Lowest(NavCell cell, AreaMask areas) const;
    /// The nearest node of the areas that is clear of walls, or null when there is none.
    const NavNode* Nearest(Vec3 point, AreaMask areas) const;

    /// The node that a straight walk from a point on `node` ends on; null when something is in the way.
    static const NavNode* Trace(const NavNode& node, Vec2 from, Vec2 to, AreaMask areas, Brush brush);

private:
    template <class Visit>
    void ForEachCell(const Footprint& footprint, float margin, const Visit& visit);
    NavNode* TopOf(NavCell cell) const;
    std::size_t ColumnOf(NavCell cell) const;

    void Measure();
    void Lay(const NavSurface& surface, NavCell cell);
    static void Cover(NavNode* top);
    void Block(const NavBlock& block);
    void Link(NavNode& node) const;

    std::vector<NavSurface> _surfaces;
    std::vector<NavNode> _nodes;
    std::vector<NavNode*> _tops;
    NavCell _first{0};
    NavCell _last{-1};
};

}  // namespace brindle
