/*
 * Keeps entries and extents in two parallel vectors, where each collider knows its own slot.
 * Adding appends and removing fills the gap from the end, so neither has to search. CatchUp renews
 * the shapes of moved objects before a query reads them.
 */
#include "engine/physics/ColliderIndex.hpp"

#include "engine/core/LaunchLocal.hpp"

namespace brindle {

ColliderIndex& ColliderIndex::Get() {
    static LaunchLocal<ColliderIndex> index;
    return *index;
}

void ColliderIndex::Add(Collider& collider) {
    collider._slot = _entries.size();
    _entries.push_back({&collider, collider.WorldShape(), collider.Self().PoseVersion()});
    _extents.push_back(_entries.back().shape.GetExtent());
}

void ColliderIndex::Remove(const Collider& collider) {
    const std::size_t slot = collider._slot;
    _entries[slot] = _entries.back();
    _extents[slot] = _extents.back();
    // Must come before the pops: when the removed collider is itself the last, its slot is gone
    // after them.
    _entries[slot].collider->_slot = slot;
    _entries.pop_back();
    _extents.pop_back();
}

void ColliderIndex::CatchUp() {
    if (std::exchange(_movesSeen, Transform::MoveCount()) == Transform::MoveCount()) return;
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        const std::uint32_t version = entry.collider->Self().PoseVersion();
        if (std::exchange(entry.poseVersion, version) == version) continue;
        entry.shape = entry.collider->WorldShape();
        _extents[slot] = entry.shape.GetExtent();
    }
}

}  // namespace brindle
