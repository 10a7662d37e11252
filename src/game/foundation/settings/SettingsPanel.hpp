/*
 * Declares a panel whose three icon switches share one wiring routine and one `GameSettings`.
 */
#pragma once

#include "game/foundation/settings/GameSettings.hpp"
#include "game/foundation/views/UIPanelManager.hpp"

namespace brindle {

/// The popup in which the player flips the three switches.
class SettingsPanel final : public PanelView {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    struct SettingsIconData {
        Ref<Button> button;
        Ref<Image> image;
        Sprite activeIcon;
        Sprite inactiveIcon;
        Ref<Text> label;
        // The start of the label's text: "Sound" is shown as "Sound on" or "Sound off".
        std::string name;

        void Describe(Fields& fields);
        void Display(bool on) const;
    };

    // Both member pointers must concern the same setting, because a click passes to `set` the
    // opposite of what `isOn` returns.
    void Wire(const SettingsIconData& icon, bool (GameSettings::*isOn)() const,
              void (GameSettings::*set)(bool));

    SettingsIconData soundSettingsIcon;
    SettingsIconData vibrationSettingsIcon;
    SettingsIconData musicSettingsIcon;
    GameSettings* settings = nullptr;
};

}  // namespace brindle
