/*
 * Implements the component calls that depend on its object or on Lifecycle.
 */
#include "engine/scene/Component.hpp"

#include <fmt/core.h>

#include "engine/scene/Lifecycle.hpp"

namespace brindle {

std::string Component::Path() const {
    return fmt::format("{}:{}", _object->Path(), Owner::Path());
}

void Component::SetEnabled(bool enabled) {
    // The flag already holds its new value when Switch runs, and setting the same value again does
    // nothing.
    if (std::exchange(_isEnabled, enabled) != enabled) Lifecycle::Switch(*this);
}

void Component::Remove() {
    Lifecycle::RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return _object->IsActive() ? Routines::Start(_whileActive, std::move(routine)) : RoutineHandle();
}

}  // namespace brindle
