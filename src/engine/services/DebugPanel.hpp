#pragma once

#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

class Button;

/// Lists cheats as buttons. Unless the host is in debug mode, it destroys its object with all that is on it.
class DebugPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The action ends with its owner.
    void Add(const std::string& name, const Owner& owner, std::function<void()> action) const;

private:
    /// It holds a text, for the action's name.
    TemplateOf<Button> buttonPrefab;
    Ref<Object> buttonParent;
};

}  // namespace brindle
