/*
 * Connects named input actions to the methods of a listener interface. A derived map binds each
 * action to a method while it is being constructed, which fills a table of routes. Adding a
 * listener walks that table and subscribes one call per route to the action's three events, all
 * under an attachment stored with the listener.
 */
#pragma once

#include <list>

#include "engine/core/Ref.hpp"
#include "engine/input/ActionMap.hpp"

namespace brindle {

/// An action map whose actions can all be heard through one interface. A listener must also be an `Owner`;
/// it is called when an action is started, performed and canceled.
template <class Callbacks>
class InputActions : public ActionMap {
public:
    using ActionMap::ActionMap;

    void AddCallbacks(Callbacks& callbacks) {
        // Adding the same listener twice must not make it hear each event twice.
        RemoveCallbacks(callbacks);
        _listeners.emplace_back(&callbacks, *this);
        for (const Route& route : _routes) {
            // Holds copies of the listener reference and the route, so it depends on neither
            // container's storage.
            const auto call = [listener = _listeners.back().callbacks, route] {
                if (listener) (listener.Get()->*route.callback)(*route.action);
            };
            // The callback gets the action but not the phase, so it runs for all three alike.
            // Seven routes make 21 subscriptions for each listener.
            for (Event<>* event :
                 {&route.action->Started, &route.action->Performed, &route.action->Canceled}) {
                event->Add(_listeners.back().attachment, call);
            }
        }
    }

    void RemoveCallbacks(const Callbacks& callbacks) {
        // Erasing the entry is the whole removal: the subscriptions were made under its
        // attachment, which is destroyed with it.
        _listeners.remove_if([&](const Listener& listener) { return listener.callbacks == &callbacks; });
    }

    void SetCallbacks(Callbacks& callbacks) {
        _listeners.clear();
        AddCallbacks(callbacks);
    }

protected:
    using Callback = void (Callbacks::*)(const InputAction&);

    /// Throws `ContentError` when the map has no such action.
    InputAction& Bind(std::string_view name, Callback callback) {
        // Only the action's address is kept, so the map must not move its actions afterwards.
        // Listeners added before a binding would not get its route.
        _routes.push_back({&FindAction(name), callback});
        return *_routes.back().action;
    }

private:
    struct Route {
        InputAction* action;
        Callback callback;
    };

    struct Listener {
        Listener(Callbacks* target, const Owner& map) : callbacks(target), attachment(map) {}

        Ref<Callbacks> callbacks;
        Span attachment;
    };

    std::vector<Route> _routes;
    // A list, so that adding or removing one listener leaves the others and their attachments in
    // place.
    std::list<Listener> _listeners;
};

class IPlayerActions {
public:
    virtual void OnPress(const InputAction& action) = 0;
    virtual void OnRelease(const InputAction& action) = 0;

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface.
    ~IPlayerActions() = default;
};

/// The two ends of a tap.
class PlayerInteractions final : public InputActions<IPlayerActions> {
public:
    PlayerInteractions() : InputActions("input/Player") {}

    InputAction& Press = Bind("Press", &IPlayerActions::OnPress);
    InputAction& Release = Bind("Release", &IPlayerActions::OnRelease);
};

class ICameraActions {
public:
    virtual void OnTouch0Position(const InputAction& action) = 0;
    virtual void OnTouch1Position(const InputAction& action) = 0;
    virtual void OnScroll(const InputAction& action) = 0;
    virtual void OnDragDelta(const InputAction& action) = 0;
    virtual void OnPress(const InputAction& action) = 0;
    virtual void OnTouch0(const InputAction& action) = 0;
    virtual void OnTouch1(const InputAction& action) = 0;

protected:
    ~ICameraActions() = default;
};

/// Drags, scrolls and pinches.
class CameraInputActions final : public InputActions<ICameraActions> {
public:
    CameraInputActions() : InputActions("input/Camera") {}

    InputAction& Touch0Position = Bind("Touch0Position", &ICameraActions::OnTouch0Position);
    InputAction& Touch1Position = Bind("Touch1Position", &ICameraActions::OnTouch1Position);
    InputAction& Scroll = Bind("Scroll", &ICameraActions::OnScroll);
    InputAction& DragDelta = Bind("DragDelta", &ICameraActions::OnDragDelta);
    InputAction& Press = Bind("Press", &ICameraActions::OnPress);
    InputAction& Touch0 = Bind("Touch0", &ICameraActions::OnTouch0);
    InputAction& Touch1 = Bind("Touch1", &ICameraActions::OnTouch1);
};

}  // namespace brindle
