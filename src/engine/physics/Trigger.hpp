#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace brindle {

/// For a component that wants to hear what the `Trigger` on its object runs into.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~ITriggerListener() = default;
};

/// A sphere that reports each collider it comes to touch, nearest first, along the whole way that its object
/// went in a frame. Being put in place just after it was enabled is no such way. Rays do not see it.
class Trigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

    // For the application: before and after all that moves objects in a frame.
    static void MarkStarts();
    static void SweepAll();

private:
    struct Contact {
        Ref<Collider> collider;
        float distance;
    };

    void Sweep();
    void FindContacts(Vec3 from, Vec3 to);
    bool WasTouching(const Contact& contact) const;
    void Report(Collider& other) const;

    /// In world units, whatever the object's scale.
    float radius = 0.1F;
    LayerMask layers;

    static inline Roster<Trigger> _live;
    Roster<Trigger>::Seat _seat;
    std::optional<Vec3> _from;
    std::vector<Contact> _contacts;
    std::vector<Contact> _lastContacts;
};

}  // namespace brindle
