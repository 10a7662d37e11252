/*
 * Builds an action for each definition of a loaded asset and, while enabled, passes every input
 * change on to them.
 */
#include "engine/input/ActionMap.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Fields.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {

void ActionMapAsset::Describe(Fields& fields) {
    fields.Required("actions", actions);
}

ActionMap::ActionMap(std::string_view path) : _asset(Library::Load<ActionMapAsset>(path)) {
    // Each action keeps a pointer to its definition, so the asset's list must stay as it is.
    for (const ActionDefinition& definition : _asset.actions) _actions.emplace_back(definition);
    Input::OnChanged.Add(this, &ActionMap::Refresh);
}

InputAction& ActionMap::FindAction(std::string_view name) {
    for (InputAction& action : _actions) {
        if (action.Name() == name) return action;
    }
    throw ContentError(fmt::format("{}: expected an action named \"{}\"", _asset.Path(), name));
}

void ActionMap::Enable() {
    // Enabling twice must not arm again, which would overwrite the value of an action in progress.
    if (std::exchange(_isEnabled, true)) return;
    for (InputAction& action : _actions) action.Arm();
}

void ActionMap::Disable() {
    _isEnabled = false;
    for (InputAction& action : _actions) action.Cancel();
}

void ActionMap::Refresh(bool wasCanceled) {
    for (InputAction& action : _actions) {
        // Asked for each action, since a handler of an earlier one may disable the map.
        if (_isEnabled) action.Refresh(wasCanceled);
    }
}

}  // namespace brindle
