/*
 * Turns control paths into reader functions and drives an action from what they read. Refresh
 * compares the new reading with the last one and raises Started, Performed and Canceled from the
 * difference. Arm sets the value that the first comparison starts from.
 */
#include "engine/input/InputAction.hpp"

#include "engine/content/Fields.hpp"
#include "engine/input/Input.hpp"

namespace brindle {
namespace {

// The slot is a template argument so that the table can hold plain function pointers.
template <int slot>
Vec2 ReadPress() {
    return {Input::IsPressed(slot) ? 1 : 0, 0};
}

template <int slot>
Vec2 ReadPosition() {
    return Input::Position(slot);
}

constexpr std::pair<std::string_view, Vec2 (*)()> kControls[] = {
    {"<Pointer>/press", ReadPress<0>},
    {"<Pointer>/position", ReadPosition<0>},
    {"<Pointer>/delta", Input::Delta},
    {"<Mouse>/leftButton", ReadPress<0>},
    {"<Mouse>/scroll", Input::Scroll},
    {"<Touchscreen>/Press", ReadPress<0>},
    {"<Touchscreen>/primaryTouch/delta", Input::Delta},
    {"<Touchscreen>/touch0/press", ReadPress<0>},
    {"<Touchscreen>/touch0/position", ReadPosition<0>},
    {"<Touchscreen>/touch1/press", ReadPress<1>},
    {"<Touchscreen>/touch1/position", ReadPosition<1>},
};

}  // namespace

void Read(const Value& value, InputBinding& binding) {
    std::vector<std::string_view> paths;
    for (const auto& control : kControls) paths.push_back(control.first);
    if (const auto index = ReadChoice(value, value.Text(), paths)) binding.read = kControls[*index].second;
}

void ActionDefinition::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("type", type);
    fields.Optional("trigger", trigger);
    fields.Required("bindings", bindings);
}

// A held button stores (1, 0), so the next Refresh sees no change, and its release raises nothing
// as the action never started. A value stores 0, so a control away from rest counts as a change at
// once.
void InputAction::Arm() {
    // A value reports the state that it finds; a button that is already down waits for the next press.
    _value = _definition->type == ActionType::Button ? ReadControls() : Vec2(0);
}

void InputAction::Refresh(bool wasCanceled) {
    const Vec2 value = ReadControls();
    // A held button keeps reading (1, 0) and ends here, which is why it performs once for each
    // press.
    if (std::exchange(_value, value) == value) return;
    const bool waitsForRelease = _definition->trigger == ActionTrigger::Release;
    if (value == Vec2(0)) {
        if (_isInProgress && waitsForRelease && !wasCanceled) Performed.Raise();
        Cancel();
        return;
    }
    if (!std::exchange(_isInProgress, true)) Started.Raise();
    // Asked again, since a handler of Started may have disabled the map and so canceled this
    // action.
    if (_isInProgress && !waitsForRelease) Performed.Raise();
}

void InputAction::Cancel() {
    // Cleared before raising, so handlers read zero and a nested Cancel raises nothing.
    if (std::exchange(_isInProgress, false)) Canceled.Raise();
}

Vec2 InputAction::ReadControls() const {
    // The first binding away from rest wins, in the order written. If it goes back while another
    // is held, the action carries on with that one's value.
    for (const InputBinding& binding : _definition->bindings) {
        if (const Vec2 value = binding.read(); value != Vec2(0)) return value;
    }
    return Vec2(0);
}

}  // namespace brindle
