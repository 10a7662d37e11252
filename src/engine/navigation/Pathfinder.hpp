#pragma once

#include "engine/navigation/NavGrid.hpp"

namespace brindle {

/// The corners of a walk, without its start.
struct NavPath {
    static constexpr std::size_t kMostCorners = 16;

    std::array<Vec3, kMostCorners> corners{};
    std::size_t count = 0;
    /// Where the walk ends: at the destination, or as near as one can get.
    Vec3 end{0};
    /// It has more corners than fit, so the rest is planned from the last of these.
    bool isCutShort = false;
};

/// Finds short, straightened ways over a grid, which must outlive it. A search allocates nothing.
class Pathfinder {
public:
    explicit Pathfinder(const NavGrid& grid);

    /// The destination's height does not count: the walk ends on the lowest floor of `areas` there, wherever
    /// it began. From outside those areas it begins with the way into them.
    NavPath Find(Vec3 from, Vec3 to, AreaMask areas);

private:
    struct Record {
        const NavNode* previous = nullptr;
        float cost = 0;
        std::uint32_t search = 0;
        bool isSettled = false;
    };

    struct Candidate {
        float estimate;
        const NavNode* node;

        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    Record& RecordOf(const NavNode& node) { return _records[&node - _grid.Nodes().data()]; }
    const NavNode& Search(const NavNode& start);
    void Expand(const NavNode& node);
    void Offer(const NavNode& node, const NavNode* previous, float cost);
    void Straighten(Vec2 from, const NavNode& last, NavPath& path);

    const NavGrid& _grid;
    std::vector<Record> _records;
    std::vector<Candidate> _open;
    std::vector<const NavNode*> _trail;
    std::uint32_t _search = 0;
    const NavNode* _goal = nullptr;
    AreaMask _areas;
};

}  // namespace brindle
