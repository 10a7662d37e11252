/*
 * Turns named actions into buttons, each made from one prefab under one parent, and stays only
 * where the host is in debug mode.
 */
#include "engine/services/DebugPanel.hpp"

#include "engine/app/Application.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

void DebugPanel::Describe(Fields& fields) {
    fields.Required("buttonPrefab", buttonPrefab);
    fields.Required("buttonParent", buttonParent);
}

void DebugPanel::OnCreate() {
    if (!Application::GetHost().isDebug) Self().Destroy();
}

void DebugPanel::Add(const std::string& name, const Owner& owner, std::function<void()> action) const {
    // Once OnCreate has destroyed the panel's object, adding a cheat makes no button.
    if (Self().IsDestroyed()) return;
    Button& button = buttonPrefab.Instantiate(buttonParent.Get());
    button.Self().SetName(name);
    button.Self().FindInChildren<Text>()->SetText(name);
    button.OnClick.Add(owner, std::move(action));
}

}  // namespace brindle
