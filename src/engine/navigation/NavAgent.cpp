/*
 * Walks an agent along a planned path while it gives way to its neighbours. `Prepare` refreshes
 * `_member` from the object and plans if needed; the crowd then fills in the member's wishes, and
 * `Move` acts on them, so the three must come in that order each frame. Steps change only
 * `_member.position`, which is written to the object once at the end of a move.
 */
#include "engine/navigation/NavAgent.hpp"

#include "engine/core/Log.hpp"
#include "engine/navigation/Navigation.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

// The share of what is left that a second makes up.
constexpr float kAgentTurnRate = 14;
constexpr float kSwerveRate = 12;
constexpr float kUnstackRate = 8;

constexpr float kSlightestSwerve = 0.02F;
constexpr float kCornerCuttingDistance = 0.6F;
// After straying behind a wall this often on one walk, an agent keeps to its path, and so must arrive.
constexpr int kMostDetours = 3;
// More than rounding: somebody else has moved the object.
constexpr float kDisplacement = 1e-3F;

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("radius", radius);
    fields.Optional("areas", areas);
    fields.Optional("isTurning", isTurning);
}

// The destination goes too, so enabling the agent again does not resume the walk.
void NavAgent::OnDisable() {
    _seat.Leave();
    _destination.reset();
    _member = {};
}

void NavAgent::SetAreas(AreaMask value) {
    // An empty `_plannedFor` equals no destination, so the next `Prepare` plans anew.
    if (std::exchange(areas, value) != value) _plannedFor.reset();
}

void NavAgent::Warp(Vec3 position) {
    Self().SetPosition(position);
    _destination.reset();
}

CrowdMember& NavAgent::Prepare() {
    // Must come before `_member` is rebuilt, as it still holds the position where the last move
    // ended.
    if (glm::distance(Position(), _member.position) > kDisplacement) _plannedFor.reset();
    _member = {.position = Position(), .radius = radius, .isResting = _isStopped || !_destination};
    if (_isStopped || !_destination) return _member;

    if (_plannedFor != OnMap(*_destination) || _plannedRevision != Navigation::Revision()) {
        // Reset here and not in `Plan`, so that planning again after a detour does not start the
        // count afresh. The warning below likewise comes once for a new plan, not each frame.
        _detours = 0;
        Plan();
        if (glm::distance(OnMap(_path.end), OnMap(*_destination)) > Navigation::kArrivalDistance) {
            Log::Warning("{} cannot reach x {:.2f}, z {:.2f}", Path(), _destination->x, _destination->z);
        }
    }
    // With no corners left the heading stays zero, and the crowd sees someone standing.
    if (HasCornersLeft()) {
        _member.heading = OnMap(Direction(Flat(_path.corners[_corner] - _member.position)));
        _member.distanceLeft = glm::distance(_member.position, _path.end);
    }
    return _member;
}

// Starts from `_member.position`, which is ahead of the object while `Walk` is taking its steps.
void NavAgent::Plan() {
    const Vec3 destination = _destination.value_or(_member.position);
    _path = Navigation::FindPath(_member.position, destination, areas);
    _corner = 0;
    _hasStrayed = false;
    _plannedFor = OnMap(destination);
    _plannedRevision = Navigation::Revision();
}

void NavAgent::Move(const NavGrid& grid, float seconds) {
    if (!_member.isResting) {
        if (HasCornersLeft()) Walk(grid, seconds);
        return;
    }
    // The next walk starts out straight.
    _swerve = 0;
    if (_isAnchored || _member.overlap == Vec2(0)) return;
    if (TryStepAside(grid, OnMap(_member.position) + _member.overlap * Clamp01(kUnstackRate * seconds))) {
        Self().SetPosition(_member.position);
        // The member and the object moved together, so the check in `Prepare` would not notice
        // that the old path no longer starts here.
        _plannedFor.reset();
    }
}

void NavAgent::Walk(const NavGrid& grid, float seconds) {
    const float wish = _detours < kMostDetours ? std::clamp(_member.swerve, -1.0F, 1.0F) : 0;
    // Eases towards the wish, so that neighbours coming and going do not make the agent twitch: a
    // frame of 1/60 second closes a fifth of the gap.
    _swerve += (wish - _swerve) * Clamp01(kSwerveRate * seconds);

    // A cell at a time, so that a long frame neither leaves a ramp nor swerves past a corner.
    const Vec3 start = _member.position;
    // A step that just passes a corner or plans anew uses up nothing, and the loop goes on with
    // the same length.
    float left = speed * seconds;
    while (left > 0 && HasCornersLeft()) left -= Step(grid, std::min(left, NavGrid::kCellSize));
    Self().SetPosition(_member.position);

    const Vec3 way = Flat(_member.position - start);
    // It faces the way it really went, swerve included. A tiny move gives no direction to look in.
    if (!isTurning || glm::length(way) < kDisplacement) return;
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(way), kAgentTurnRate * seconds));
}

/// Returns how much of the length it used up.
float NavAgent::Step(const NavGrid& grid, float length) {
    const Vec2 from = OnMap(_member.position);
    const Vec2 corner = OnMap(_path.corners[_corner]);
    const float distance = glm::distance(from, corner);
    // Having strayed, the agent need not go back to touch the corner if the way to the next one is
    // clear.
    if (_hasStrayed && distance < kCornerCuttingDistance && _corner + 1 < _path.count &&
        IsClear(grid, OnMap(_path.corners[_corner + 1]), NavGrid::Brush::AtEnds)) {
        PassCorner();
        return 0;
    }

    const bool isThere = distance <= length;
    // Zero at the corner, where the distance to divide by may be 0.
    const Vec2 heading = isThere ? Vec2(0) : (corner - from) / distance;
    // At most 45 degrees off, so every step still brings the corner nearer.
    if (!isThere && std::abs(_swerve) > kSlightestSwerve && _detours < kMostDetours &&
        TryStepAside(grid, from + glm::normalize(heading + RightOf(heading) * _swerve) * length)) {
        _hasStrayed = true;
        return length;
    }

    const Vec2 to = isThere ? corner : from + heading * length;
    // The path vouches only for the line to the corner from where it was planned. After straying,
    // a wall may stand between, and then a new path is found from here.
    if (_hasStrayed && !IsClear(grid, to, NavGrid::Brush::Anywhere)) {
        ++_detours;
        Plan();
        return 0;
    }
    StandAt(grid, to);
    // After `StandAt`, since passing the last corner may plan from the new position.
    if (isThere) PassCorner();
    // With the corner 0.2 away and a length of 0.5, the other 0.3 goes towards the next corner.
    return std::min(distance, length);
}

// Moves nothing when it returns false: off the grid, on a tight node, or with something in the
// way.
bool NavAgent::TryStepAside(const NavGrid& grid, Vec2 to) {
    const NavNode* node = grid.NodeAt(AtHeight(to, _member.position.y));
    if (!node || node->isTight || !IsClear(grid, to, NavGrid::Brush::Anywhere)) return false;
    StandAt(grid, to);
    return true;
}

bool NavAgent::IsClear(const NavGrid& grid, Vec2 to, NavGrid::Brush brush) const {
    const NavNode* node = grid.NodeAt(_member.position);
    return node && node->areas.Meets(areas) &&
           NavGrid::Trace(*node, OnMap(_member.position), to, areas, brush);
}

void NavAgent::StandAt(const NavGrid& grid, Vec2 point) {
    // The old height goes in first, as the lookup needs one; the surface then gives the new
    // height. Without a node the old one stays.
    _member.position = AtHeight(point, _member.position.y);
    if (const NavNode* node = grid.NodeAt(_member.position))
        _member.position.y = node->surface->HeightAt(point);
}

void NavAgent::PassCorner() {
    _hasStrayed = false;
    ++_corner;
    // A path that was cut short ends before the destination, so the rest is planned from its end.
    if (!HasCornersLeft() && _path.isCutShort) Plan();
}

}  // namespace brindle
