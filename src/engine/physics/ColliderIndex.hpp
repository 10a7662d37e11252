#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace brindle {

/// The live colliders, with their extents side by side in memory, so that a query passes over the far ones
/// without touching them. It catches up with moved objects when it is next asked.
class ColliderIndex {
public:
    static ColliderIndex& Get();

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    /// Calls `visit(collider, shape)` for those that may meet the extent. It must not enable or disable any.
    template <class Visit>
    void ForEachNear(const Extent& extent, LayerMask layers, const Visit& visit) {
        CatchUp();
        for (std::size_t slot = 0, count = _extents.size(); slot < count; ++slot) {
            if (!_extents[slot].Meets(extent)) continue;
            const Entry& entry = _entries[slot];
            if (layers.Has(entry.collider->Self().GetLayer())) visit(*entry.collider, entry.shape);
        }
    }

private:
    struct Entry {
        Collider* collider;
        Shape shape;
        std::uint32_t poseVersion;
    };

    void CatchUp();

    std::vector<Entry> _entries;
    std::vector<Extent> _extents;
    std::uint64_t _movesSeen = 0;
};

}  // namespace brindle
