/*
 * Decides which callbacks a component gets and when. `Wake` and `Arrive` first create what has
 * become active, then `Switch` compares the state a component should have with the one it has, and
 * calls it only on a change. First starts, removals and destructions wait in the agenda for their
 * phase, while started components sit in the rosters that the frame phases walk.
 */
#include "engine/scene/Lifecycle.hpp"

#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {
namespace {

struct Agenda {
    std::vector<Ref<Component>> starts;
    std::vector<Ref<Component>> removals;
    std::vector<Ref<Object>> destructions;
    /// A stack: a callback that switches other objects works above its caller's stretch of it.
    std::vector<Component*> changing;
};

LaunchLocal<Agenda> agenda;
Roster<Component> physicsSteppers;
Roster<Component> updaters;
Roster<Component> afterFramers;

void Call(Component& component, Lifecycle::Callback callback) {
    Guarded(component.GetLife(), [&] { (component.*callback)(); });
}

/// Works a list off to its end, including what the work itself appends.
template <class T, class Work>
void Drain(std::vector<Ref<T>>& list, const Work& work) {
    // The entry is fetched by index each round, because an append may move the vector's storage. A
    // target that has died in the meantime gives null and is skipped.
    for (std::size_t index = 0; index < list.size(); ++index) {  // NOLINT(modernize-loop-convert): it grows
        if (T* item = list[index].Get()) work(*item);
    }
    list.clear();
}

}  // namespace

void Lifecycle::Attach(Component& component, Object& object) {
    component._object = &object;
}

void Lifecycle::Wake(Component& component) {
    // Creation goes first, as `Switch` treats a component that was not created as not live.
    Create(component);
    Switch(component);
}

void Lifecycle::Create(Component& component) {
    // A component on an inactive object stays uncreated until `Arrive` finds the object active.
    // Its own enabled switch plays no part here, so a disabled component is created as well.
    if (component._isCreated || !component.Self().IsActive()) return;
    component._isCreated = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Switch(Component& component) {
    const bool isLive =
        component._isCreated && component._isEnabled && !component._isEnding && component.Self().IsActive();
    // The new state is stored before any callback runs, so a callback that switches the same
    // component again compares with the current state.
    if (std::exchange(component._isLive, isLive) == isLive) return;
    if (!isLive) {
        component._physicsSeat.Leave();
        component._updateSeat.Leave();
        component._afterFrameSeat.Leave();
        component._whileEnabled.End();
    } else if (component._isStarted) {
        JoinFrames(component);
    } else {
        agenda->starts.emplace_back(&component);
    }
    Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::JoinFrames(Component& component) {
    physicsSteppers.Join(component._physicsSeat, component);
    updaters.Join(component._updateSeat, component);
    afterFramers.Join(component._afterFrameSeat, component);
}

void Lifecycle::Arrive(Object& object) {
    std::vector<Component*>& changing = agenda->changing;
    const std::size_t first = changing.size();
    MarkActivity(object, changing);
    const std::size_t end = changing.size();
    // All components are created before the first is enabled, so `OnEnable` can count on the
    // others in the subtree. If this call holds entries 0 to 2, a nested one works from 3 upwards
    // and cuts the list back to 3 when it is done.
    for (std::size_t index = first; index < end; ++index) Create(*changing[index]);
    for (std::size_t index = first; index < end; ++index) Switch(*changing[index]);
    changing.resize(first);
    if (object.Parent()) Notify(*object.Parent(), &Component::OnChildrenChanged);
}

void Lifecycle::MarkActivity(Object& object, std::vector<Component*>& changed) {
    const bool isParentActive = !object.Parent() || object.Parent()->IsActive();
    const bool isActive = object._isActiveSelf && !object._isEnding && isParentActive;
    // An unchanged object ends the walk, since its children depend on it only through this flag.
    // The flag is stored before the children are visited because each of them reads it.
    if (std::exchange(object._isActive, isActive) == isActive) return;
    for (const auto& component : object._components) {
        if (!isActive) component->_whileActive.End();
        changed.push_back(component.get());
    }
    for (Object* child : object.Children()) MarkActivity(*child, changed);
}

// The count is taken once, so components that a callback adds are not called in this round.
void Lifecycle::Notify(const Object& object, Callback callback) {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may add components
    for (std::size_t index = 0, count = object._components.size(); index < count; ++index) {
        Component& component = *object._components[index];
        if (component._isCreated && !component._isEnding) Call(component, callback);
    }
}

void Lifecycle::DestroyLater(Object& object) {
    agenda->destructions.emplace_back(&object);
}

void Lifecycle::RemoveLater(Component& component) {
    agenda->removals.emplace_back(&component);
}

void Lifecycle::End(Object& object) {
    std::vector<Component*> created;
    // The order matters: the subtree is marked first, so that `Arrive` finds it inactive and
    // disables all of it, and only then does the first `OnDestroy` run.
    CollectCreated(object, created);
    MarkEnding(object);
    Arrive(object);
    for (Component* component : created) End(*component);
}

void Lifecycle::MarkEnding(Object& object) {
    object._isDestroyed = true;
    object._isEnding = true;
    for (Object* child : object.Children()) MarkEnding(*child);
}

void Lifecycle::End(Component& component) {
    component._isEnding = true;
    Switch(component);
    if (component._isCreated) Call(component, &Component::OnDestroy);
}

void Lifecycle::CollectCreated(const Object& object, std::vector<Component*>& components) {
    for (const auto& component : object._components) {
        if (component->_isCreated) components.push_back(component.get());
    }
    for (const Object* child : object.Children()) CollectCreated(*child, components);
}

void Lifecycle::RunStarts() {
    Drain(agenda->starts, [](Component& component) {
        // A component switched off and on again before this phase is queued twice, and one that is
        // off now may still be queued. `Switch` queues the latter again when it next goes live.
        if (!component._isLive || component._isStarted) return;
        component._isStarted = true;
        // Joined before the call, so that a `Start` that disables its own component makes it leave
        // the rosters again.
        JoinFrames(component);
        Call(component, &Component::Start);
    });
}

void Lifecycle::RunPhysicsSteps() {
    physicsSteppers.ForEach([](Component& component) { Call(component, &Component::PhysicsStep); });
}

void Lifecycle::RunUpdates() {
    updaters.ForEach([](Component& component) { Call(component, &Component::Update); });
}

void Lifecycle::RunAfterFrames() {
    afterFramers.ForEach([](Component& component) { Call(component, &Component::AfterFrame); });
}

void Lifecycle::RunDestruction() {
    Drain(agenda->removals, [](Component& component) {
        End(component);
        std::erase_if(component.Self()._components,
                      [&](const auto& held) { return held.get() == &component; });
    });
    // If a parent and its child are both queued and the parent comes first, the child is deleted
    // with it and its own entry then gives null.
    Drain(agenda->destructions, [](Object& object) {
        End(object);
        // Taken before `Unlink`, which clears the pointer. `Destroy` refuses an object without a
        // parent, so there is one here.
        const Object& parent = *object.Parent();
        object.Unlink();
        delete &object;
        Notify(parent, &Component::OnChildrenChanged);
    });
}

}  // namespace brindle
