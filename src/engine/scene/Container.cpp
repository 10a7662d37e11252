/*
 * Looks up bound instances by exact type, first here and then up the chain of parents, and calls
 * services in the order they were created.
 */
#include "engine/scene/Container.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/TypeName.hpp"

namespace brindle {

void Container::CallServices(void (SceneService::*callback)()) const {
    for (SceneService* service : _services) Guarded(service->GetLife(), [&] { (service->*callback)(); });
}

bool Container::Binds(const std::type_info& type) const {
    for (const Binding& binding : _bindings) {
        if (*binding.type == type) return true;
    }
    return _parent && _parent->Binds(type);
}

void* Container::Resolve(const std::type_info& type) const {
    for (const Binding& binding : _bindings) {
        // The first binding of a type wins, and a container's own hides its parent's.
        if (*binding.type == type) return binding.instance;
    }
    if (_parent) return _parent->Resolve(type);
    throw std::logic_error(fmt::format("no installer binds {}", TypeName(type)));
}

}  // namespace brindle
