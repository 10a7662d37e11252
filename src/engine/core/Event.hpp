#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.hpp"

namespace brindle {

/// A list of handlers, each of which ends with its owner, so nobody has to detach before dying.
///
/// Raising calls the handlers that were attached at that moment, in order of attachment, and skips one whose
/// owner has died meanwhile. A handler may attach, detach, raise again or destroy the event.
template <class... Args>
class Event {
public:
    void Add(const Owner& owner, std::function<void(Args...)> handler) {
        Edit().push_back({owner.GetLife(), std::move(handler), {}});
    }

    /// Attaches a member function. It may be attached twice, and is then called twice.
    template <class Target, class Method>
    void Add(Target* target, Method method) {
        Edit().push_back({target->GetLife(), [target, method](Args... args) { (target->*method)(args...); },
                          Identify(method)});
    }

    /// Detaches the latest attachment of the member function, if there is one.
    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        Handlers& handlers = Edit();
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
            return handler.owner.Get() == target && handler.method == Identify(method);
        });
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    void RemoveAll(const Owner& owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner.Get() == &owner; });
    }

    void Clear() { _handlers.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> attached = _handlers;
        if (!attached) return;
        for (const Handler& handler : *attached) {
            if (handler.owner) Guarded(handler.owner, [&] { handler.call(args...); });
        }
    }

private:
    using MethodId = std::array<std::byte, sizeof(void (Owner::*)())>;

    struct Handler {
        Life owner;
        std::function<void(Args...)> call;
        MethodId method;
    };
    using Handlers = std::vector<Handler>;

    template <class Method>
    static MethodId Identify(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, sizeof(id));
        return id;
    }

    /// The list, unshared from any raise in progress and rid of dead handlers.
    Handlers& Edit() {
        if (!_handlers) _handlers = std::make_shared<Handlers>();
        if (_handlers.use_count() > 1) _handlers = std::make_shared<Handlers>(*_handlers);
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler.owner; });
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

}  // namespace brindle
