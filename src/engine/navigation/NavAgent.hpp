#pragma once

#include "engine/navigation/Crowd.hpp"
#include "engine/navigation/Pathfinder.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// Walks its object to a destination, round obstacles and other agents. It arrives exactly wherever it can
/// reach, and otherwise as near as it can get, with a warning in the log. It may be enabled anywhere: from
/// off its areas it first walks onto them. Disabling it forgets the destination.
class NavAgent final : public Component {
public:
    static inline Roster<NavAgent> live;

    void Describe(Fields& fields) override;
    void OnEnable() override { live.Join(_seat, *this); }
    void OnDisable() override;

    /// Units a second.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    AreaMask Areas() const { return areas; }
    void SetAreas(AreaMask value);

    /// Setting the same point again costs nothing, whatever its height.
    void SetDestination(Vec3 point) { _destination = point; }

    /// A stopped agent keeps its destination.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }

    /// Whether it turns its object to face the way it walks.
    void SetTurning(bool turning) { isTurning = turning; }
    /// Stopped agents that share a spot edge apart; an anchored one, such as a sleeper, stays where it is.
    void SetAnchored(bool anchored) { _isAnchored = anchored; }
    bool IsAnchored() const { return _isAnchored; }

    /// Puts the object somewhere at once, and forgets the destination.
    void Warp(Vec3 position);

    /// Whether it moved along its path in the last frame.
    bool IsWalking() const { return _member.IsWalking(); }

private:
    friend class Navigation;

    CrowdMember& Prepare();
    bool HasCornersLeft() const { return _corner < _path.count; }
    void Plan();

    void Move(const NavGrid& grid, float seconds);
    void Walk(const NavGrid& grid, float seconds);
    float Step(const NavGrid& grid, float length);
    bool TryStepAside(const NavGrid& grid, Vec2 to);
    bool IsClear(const NavGrid& grid, Vec2 to, NavGrid::Brush brush) const;
    void StandAt(const NavGrid& grid, Vec2 point);
    void PassCorner();

    float speed = 3.5F;
    /// Half the distance that it keeps from others; 0 walks through them.
    float radius = 0.3F;
    AreaMask areas;
    bool isTurning = true;

    Roster<NavAgent>::Seat _seat;
    CrowdMember _member;
    std::optional<Vec3> _destination;
    bool _isStopped = false;
    bool _isAnchored = false;

    NavPath _path;
    std::size_t _corner = 0;
    /// What the path was planned for; none when it no longer holds.
    std::optional<Vec2> _plannedFor;
    int _plannedRevision = 0;
    float _swerve = 0;
    /// It has left the straight line to the next corner, so a wall may be between them.
    bool _hasStrayed = false;
    int _detours = 0;
};

}  // namespace brindle
