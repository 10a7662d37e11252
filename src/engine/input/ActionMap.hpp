#pragma once

#include "engine/input/InputAction.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

/// A list of input actions, as a designer writes it.
class ActionMapAsset final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<ActionDefinition> actions;
};

/// One listener's own copy of a list of actions. It starts disabled. Maps are notified in the order in which
/// they were made, and a map's actions in the order written.
class ActionMap : public Owner {
public:
    /// Reads the `ActionMapAsset` at that path.
    explicit ActionMap(std::string_view path);

    /// Throws `ContentError` when there is none of that name.
    InputAction& FindAction(std::string_view name);
    std::vector<InputAction>& Actions() { return _actions; }

    void Enable();
    /// Cancels the actions that are in progress.
    void Disable();
    bool IsEnabled() const { return _isEnabled; }

    std::string Path() const override { return _asset.Path(); }

private:
    void Refresh(bool wasCanceled);

    const ActionMapAsset& _asset;
    std::vector<InputAction> _actions;
    bool _isEnabled = false;
};

}  // namespace brindle
