#pragma once

#include <vector>

namespace brindle {

class Component;
class Object;

/// Calls components at the right moments. It is the engine's own: objects report their changes to it and the
/// application runs its phases. Every callback is guarded, and may change the scene in any way.
class Lifecycle {
public:
    using Callback = void (Component::*)();

    static void Attach(Component& component, Object& object);
    /// Creates and enables a component that was added to an object.
    static void Wake(Component& component);
    /// Enables or disables a component to match its switch and its object.
    static void Switch(Component& component);
    /// Brings an object that is new, was moved or was switched in line with its parent.
    static void Arrive(Object& object);
    /// Calls the object's created components.
    static void Notify(const Object& object, Callback callback);

    static void DestroyLater(Object& object);
    static void RemoveLater(Component& component);
    /// Disables, then destroys, every component in and below an object that is about to be deleted.
    static void End(Object& object);

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunUpdates();
    static void RunAfterFrames();
    static void RunDestruction();

    /// The components in and below an object that have been created.
    static void CollectCreated(const Object& object, std::vector<Component*>& components);

private:
    static void Create(Component& component);
    static void JoinFrames(Component& component);
    static void MarkActivity(Object& object, std::vector<Component*>& changed);
    static void MarkEnding(Object& object);
    static void End(Component& component);
};

}  // namespace brindle
