/*
 * Finds neighbours by sweeping over the members in order of their map y, and writes into each what
 * it should do about the others. `Crowd` itself moves nobody: `Herd` applies the overlaps to its
 * figures, and other callers read the wishes from their members. Places stay listed until `Clear`,
 * so each round is `Clear`, `Add`, `KeepApart`.
 */
#include "engine/navigation/Crowd.hpp"

namespace brindle {
namespace {

// Also the reach of the sweep in `KeepApart`: pairs farther apart than this on either map axis are
// not compared.
constexpr float kLookAhead = 1.5F;
constexpr float kOtherFloorHeight = 1;
// The cosine between two headings above which one walker merely follows the other.
constexpr float kSameWay = 0.7F;
// At 3 the wish reaches 1, a full swerve, once the other is within two thirds of the spacing from
// the line ahead.
constexpr float kSwerveGain = 3;
constexpr float kDeadAhead = 1e-3F;
// Radians between the ways out of a shared spot; the golden angle never repeats one.
constexpr float kFanAngle = 2.39996F;

/// `tieSide` is where to go when the two are on the very same spot and heading alike.
void SteerRound(CrowdMember& walker, const CrowdMember& other, float tieSide) {
    if (!walker.IsWalking()) return;
    const Vec2 offset = OnMap(other.position - walker.position);
    const float spacing = walker.radius + other.radius;
    const float ahead = glm::dot(offset, walker.heading);
    const float aside = glm::dot(offset, RightOf(walker.heading));
    const bool isFollowing = glm::dot(walker.heading, other.heading) > kSameWay;
    // Nobody beyond the walker's own goal matters: with 0.8 left and a radius of 0.3, it looks 0.5
    // ahead.
    const float range = std::min(isFollowing ? spacing : kLookAhead, walker.distanceLeft - walker.radius);
    if (ahead < -spacing || ahead > range || std::abs(aside) >= spacing) return;

    // Away from the other's side. Two who meet head on both bear to their own right and so pass;
    // two heading alike would stay together that way, so they get opposite sides.
    const float side = std::abs(aside) > kDeadAhead ? -glm::sign(aside) : (isFollowing ? tieSide : 1);
    // Wishes add up over all neighbours, so one on each side cancel out, and the sum can exceed 1.
    walker.swerve += side * kSwerveGain * (1 - std::abs(aside) / spacing);
}

void Unstack(CrowdMember& a, CrowdMember& b, std::size_t pair) {
    const Vec2 offset = OnMap(a.position - b.position);
    const float distance = glm::length(offset);
    const float depth = a.radius + b.radius - distance;
    if (depth <= kDeadAhead) return;
    // On a shared spot there is no direction to part in, so the pair's number picks one.
    const float angle = kFanAngle * static_cast<float>(pair);
    const Vec2 away = distance > kDeadAhead ? offset / distance : Vec2(std::cos(angle), std::sin(angle));
    // Each takes half: two radii of 0.3 at a distance of 0.4 overlap by 0.2 and move 0.1 each.
    a.overlap += away * (depth / 2);
    b.overlap -= away * (depth / 2);
}

}  // namespace

void Crowd::Add(CrowdMember& member) {
    if (member.radius > 0) _places.push_back({OnMap(member.position), _places.size(), &member});
}

void Crowd::KeepApart() {
    // Equal y falls back on the order of adding, as `std::sort` may otherwise arrange ties in any
    // way.
    std::sort(_places.begin(), _places.end(), [](const Place& a, const Place& b) {
        return a.point.y != b.point.y ? a.point.y < b.point.y : a.order < b.order;
    });
    for (auto first = _places.begin(); first != _places.end(); ++first) {
        for (auto second = first + 1; second != _places.end(); ++second) {
            const Vec2 offset = second->point - first->point;
            // All later places have at least this y, so none of them can be near; x is not sorted
            // and only skips one.
            if (offset.y > kLookAhead) break;
            if (std::abs(offset.x) > kLookAhead) continue;
            CrowdMember& a = *first->member;
            CrowdMember& b = *second->member;
            // Here y is the height in the world, while `point.y` is the world's z.
            if (std::abs(a.position.y - b.position.y) > kOtherFloorHeight) continue;
            if (a.isResting && b.isResting) Unstack(a, b, first->order + second->order);
            const float tieSide = first->order < second->order ? 1 : -1;
            SteerRound(a, b, tieSide);
            SteerRound(b, a, -tieSide);
        }
    }
}

void Herd::EaseApart(float seconds) {
    _members.clear();
    _crowd.Clear();
    for (const Object* figure : _figures) {
        _members.push_back({.position = figure->Position(), .radius = _radius, .isResting = true});
    }
    // Only now, since a growing `_members` could move and leave the crowd with dangling pointers.
    for (CrowdMember& member : _members) _crowd.Add(member);
    _crowd.KeepApart();
    // A rate of 8 over 0.05 seconds closes 0.4 of the overlap; the clamp keeps a long frame from
    // overshooting.
    const float share = Clamp01(_rate * seconds);
    for (std::size_t index = 0; index < _figures.size(); ++index) {
        _figures[index]->SetPosition(_members[index].position + AtHeight(_members[index].overlap * share, 0));
    }
    _figures.clear();
}

}  // namespace brindle
