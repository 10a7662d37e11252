/*
 * Reports colliders that a moving sphere newly touches. MarkStarts notes where fresh triggers
 * stand before the frame's movement, and SweepAll afterwards casts each sphere from its last
 * position to the present one. A collider is reported only if the sweep before did not find it
 * too.
 */
#include "engine/physics/Trigger.hpp"

#include "engine/physics/ColliderIndex.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void Trigger::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("layers", layers);
}

void Trigger::OnEnable() {
    // Without a start the trigger sits out any sweep until MarkStarts has seen it in its place.
    _from.reset();
    _live.Join(_seat, *this);
}

void Trigger::MarkStarts() {
    _live.ForEach([](Trigger& trigger) {
        if (trigger._from) return;
        trigger._from = trigger.Position();
        // What was touched before the trigger was disabled must not silence a new contact.
        trigger._contacts.clear();
    });
}

void Trigger::SweepAll() {
    MarkStarts();
    _live.ForEach([](Trigger& trigger) { trigger.Sweep(); });
}

void Trigger::Sweep() {
    if (!_from) return;
    FindContacts(*_from, Position());
    // Stored before the listeners run, so that a reset made by one of them is not overwritten and
    // can be noticed in the loop.
    _from = Position();
    for (const Contact& contact : _contacts) {
        // A listener may have put the object back into its pool, and even taken it out again.
        if (!IsLive() || !_from || Self().IsDestroyed()) return;
        // An earlier report in this loop may have disabled this collider.
        if (contact.collider->IsLive() && !WasTouching(contact)) Report(*contact.collider);
    }
}

void Trigger::FindContacts(Vec3 from, Vec3 to) {
    // The swap keeps the previous contacts for WasTouching and reuses the memory of both vectors.
    _lastContacts.swap(_contacts);
    _contacts.clear();
    const Extent reach = Extent::Around(from, to, radius);
    ColliderIndex::Get().ForEachNear(reach, layers, [&](Collider& collider, const Shape& shape) {
        const auto distance = shape.Cast(from, Direction(to - from), glm::distance(from, to), radius);
        if (distance && &collider.Self() != &Self()) _contacts.push_back({&collider, *distance});
    });
    std::sort(_contacts.begin(), _contacts.end(),
              [](const Contact& a, const Contact& b) { return a.distance < b.distance; });
}

bool Trigger::WasTouching(const Contact& contact) const {
    return std::any_of(_lastContacts.begin(), _lastContacts.end(),
                       [&](const Contact& last) { return last.collider == contact.collider; });
}

void Trigger::Report(Collider& other) const {
    if (auto* listener = Self().Find<ITriggerListener>()) {
        Guarded(GetLife(), [&] { listener->OnTriggerEnter(other); });
    }
}

}  // namespace brindle
