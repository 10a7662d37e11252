#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace brindle {

class Fields;
class Value;

enum class ActionType { Value, Button };

/// When a button action is performed.
enum class ActionTrigger { Press, Release };

/// A control of the player's, named in content by a path such as "<Pointer>/press".
struct InputBinding {
    /// A button reads (1, 0) while it is down.
    Vec2 (*read)() = nullptr;
};

void Read(const Value& value, InputBinding& binding);

struct ActionDefinition {
    std::string name;
    ActionType type = ActionType::Button;
    ActionTrigger trigger = ActionTrigger::Press;
    std::vector<InputBinding> bindings;

    void Describe(Fields& fields);
};

/// Something that the player can do, owned by an `ActionMap`. It is started when one of its controls leaves
/// rest and canceled when all are back. A value is performed at every change between; a button once, at its
/// trigger. A touch that was canceled performs no release.
class InputAction {
public:
    explicit InputAction(const ActionDefinition& definition) : _definition(&definition) {}

    const std::string& Name() const { return _definition->name; }
    /// Zero unless the action is in progress.
    Vec2 ReadValue() const { return _isInProgress ? _value : Vec2(0); }

    Event<> Started;
    Event<> Performed;
    Event<> Canceled;

private:
    friend class ActionMap;

    void Arm();
    void Refresh(bool wasCanceled);
    void Cancel();
    Vec2 ReadControls() const;

    const ActionDefinition* _definition;
    Vec2 _value{0};
    bool _isInProgress = false;
};

}  // namespace brindle
