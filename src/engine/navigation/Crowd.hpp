#pragma once

#include <vector>

#include "engine/navigation/Footprint.hpp"
#include "engine/scene/Object.hpp"

namespace brindle {

/// One of a crowd, for a frame: what it is about to do, and what its neighbours make it want instead.
struct CrowdMember {
    Vec3 position{0};
    float radius = 0;
    /// A unit vector; zero while standing.
    Vec2 heading{0};
    float distanceLeft = 0;
    /// It stands and has nowhere to go.
    bool isResting = false;

    /// A walker's wish to bear right (positive) or left; 1 is as much as it can.
    float swerve = 0;
    /// A resting member's way out of those who rest on the same spot.
    Vec2 overlap{0};

    bool IsWalking() const { return heading != Vec2(0); }
};

/// Keeps agents apart without ever holding one up: walkers step round the others, and through them where
/// there is no room. Nobody is pushed by a walker, so a queue keeps its places.
class Crowd {
public:
    void Clear() { _places.clear(); }
    /// The member must stay where it is in memory until `KeepApart` has filled in its wishes.
    void Add(CrowdMember& member);
    void KeepApart();

private:
    struct Place {
        Vec2 point;
        std::size_t order;
        CrowdMember* member;
    };

    std::vector<Place> _places;
};

/// Figures that walk straight through one another, such as a horde, eased apart a share of their overlap each
/// frame. It keeps its lists from frame to frame, so that a frame costs no allocation.
class Herd {
public:
    /// `radius` is half the distance that they keep; `rate` the share of an overlap that a second makes up.
    Herd(float radius, float rate) : _radius(radius), _rate(rate) {}

    void Add(Object& figure) { _figures.push_back(&figure); }
    /// Moves each figure added since the last call, and forgets them.
    void EaseApart(float seconds);

private:
    float _radius;
    float _rate;
    std::vector<Object*> _figures;
    std::vector<CrowdMember> _members;
    Crowd _crowd;
};

}  // namespace brindle
