#pragma once

#include <vector>

#include "engine/navigation/Footprint.hpp"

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

}  // namespace brindle
