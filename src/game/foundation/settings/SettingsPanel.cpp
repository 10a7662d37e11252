/*
 * Connects three icon buttons to the on/off settings in `GameSettings`. `Start` gives `Wire` each
 * icon with the matching getter and setter; `Wire` draws the stored state once, then adds a click
 * handler that flips, stores and redraws it. The handler asks `settings` for the state at each
 * click, so the panel keeps no copy of its own.
 */
#include "game/foundation/settings/SettingsPanel.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void SettingsPanel::SettingsIconData::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("image", image);
    fields.Required("activeIcon", activeIcon);
    fields.Required("inactiveIcon", inactiveIcon);
    fields.Required("label", label);
    fields.Required("name", name);
}

void SettingsPanel::SettingsIconData::Display(bool on) const {
    image->SetSprite(on ? activeIcon : inactiveIcon);
    label->SetText(name + (on ? " on" : " off"));
}

void SettingsPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("soundSettingsIcon", soundSettingsIcon);
    fields.Required("vibrationSettingsIcon", vibrationSettingsIcon);
    fields.Required("musicSettingsIcon", musicSettingsIcon);
    fields.Required("settings", settings);
}

void SettingsPanel::Start() {
    Wire(soundSettingsIcon, &GameSettings::IsSoundOn, &GameSettings::SetSoundOn);
    Wire(vibrationSettingsIcon, &GameSettings::IsVibrationOn, &GameSettings::SetVibrationOn);
    Wire(musicSettingsIcon, &GameSettings::IsMusicOn, &GameSettings::SetMusicOn);
}

void SettingsPanel::Wire(const SettingsIconData& icon, bool (GameSettings::*isOn)() const,
                         void (GameSettings::*set)(bool)) {
    icon.Display((settings->*isOn)());
    // The handler keeps `icon` by reference and not by value, so the argument has to outlive it: a
    // member of this panel does, a temporary would not.
    icon.button->OnClick.Add(*this, [this, &icon, isOn, set] {
        const bool on = !(settings->*isOn)();
        (settings->*set)(on);
        icon.Display(on);
    });
}

}  // namespace brindle
