#pragma once

#include "engine/scene/Object.hpp"

namespace brindle {

class Animator;
class Fields;

/// A machine's work place, for one server at a time.
struct MachineSlot {
    bool isUnlocked = false;
    /// No server has taken it.
    bool IsAvailable = true;
    /// Shown once the slot is open.
    Ref<Object> Place;
    /// Where a server stands to work.
    Ref<Object> door;
    Ref<Animator> animator;

    /// What a working server faces.
    Vec3 WorkPoint() const { return Place->Children().at(0)->Position(); }

    void Describe(Fields& fields);
};

}  // namespace brindle
