#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Roster.hpp"
#include "engine/core/Routine.hpp"
#include "engine/scene/Object.hpp"

namespace brindle {

class Fields;
class Operations;

/// A piece of behaviour, owned by an object. The engine calls the members below in this order:
/// `Describe`; a public `Construct(Service&...)`, if the component has one and came with a scene; `OnCreate`;
/// `OnEnable`; `Start`; the frame callbacks; `OnDisable`; `OnDestroy`.
class Component : public Owner {
public:
    Object& Self() const { return *_object; }
    std::string Path() const override;

    Vec3 Position() const { return _object->Position(); }
    void SetActive(bool active) { _object->SetActive(active); }

    /// The component's own switch: "enabled" in content.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _isLive; }

    /// Removes this component from its object at the end of the frame.
    void Remove();

    /// A timed routine: it also stops when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _whileActive.End(); }
    /// An asynchronous task: it runs on until it is stopped or the component is destroyed.
    RoutineHandle StartTask(Routine routine) { return Routines::Start(*this, std::move(routine)); }

    /// An owner that ends when the component is next disabled.
    const Owner& WhileEnabled() const { return _whileEnabled; }

    /// For `OnEnable`: attaches a member function until the component is disabled.
    template <class Derived, class Method, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, Method Derived::* method) {
        auto* self = static_cast<Derived*>(this);
        event.Add(_whileEnabled, [self, method](Args... args) { (self->*method)(args...); });
    }

    /// Lists the designer fields. Every object of the scene exists by now, but may not have been read.
    virtual void Describe(Fields&) {}
    /// Lists the operations that content may call, such as from a button.
    virtual void Expose(Operations&) {}

    /// Once, when the object is first active, even if the component is disabled. All components that arrive
    /// together are created before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void Start() {}

    // The defaults take the component off the frame's list: an override must not call them.
    virtual void PhysicsStep() { _physicsSeat.Leave(); }
    virtual void Update() { _updateSeat.Leave(); }
    virtual void AfterFrame() { _afterFrameSeat.Leave(); }

    virtual void OnDisable() {}
    /// Only if the component was created. Everything that is destroyed with it is still there.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// After every component has had `OnPause(true)` or `OnQuit`: the moment to write to the device.
    virtual void OnLeave() {}

    /// A child arrived, left, changed its place or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class Lifecycle;
    friend class ObjectBuilder;

    Object* _object = nullptr;
    Span _whileEnabled{*this};
    Span _whileActive{*this};
    Roster<Component>::Seat _physicsSeat;
    Roster<Component>::Seat _updateSeat;
    Roster<Component>::Seat _afterFrameSeat;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isEnding = false;
};

}  // namespace brindle
