#include "engine/scene/Operations.hpp"

#include "engine/scene/Reference.hpp"

namespace brindle {
namespace {

bool WireComponent(const Object& object, Operations& operations, Event<>& event) {
    for (const auto& component : object.Components()) {
        component->Expose(operations);
        if (!operations.Found()) continue;
        event.Add(*component, operations.Found());
        return true;
    }
    return false;
}

bool WireObject(Object& object, std::string_view operation, Event<>& event) {
    if (operation == "Destroy") {
        event.Add(object, [&object] { object.Destroy(); });
    } else if (operation == "Activate" || operation == "Deactivate") {
        event.Add(object, [&object, active = operation == "Activate"] { object.SetActive(active); });
    } else {
        return false;
    }
    return true;
}

void WireCall(const Value& value, std::string_view call, Fields* arguments, Event<>& event) {
    const std::size_t dot = call.rfind('.');
    const bool hasTarget = dot != std::string_view::npos;
    const ObjectTest anyObject = [](const Object&) { return true; };
    Object* target = FindReferenced(value, hasTarget ? call.substr(0, dot) : ".", anyObject, typeid(Object));
    if (!target) return;

    const std::string_view operation = call.substr(dot + 1);
    Operations operations(operation, arguments);
    for (const Object* object = target; object; object = hasTarget ? nullptr : object->Parent()) {
        if (WireComponent(*object, operations, event)) return;
    }
    value.Expect(WireObject(*target, operation, event), "an operation that the target exposes");
}

}  // namespace

void Read(const Value& value, Event<>& event) {
    if (value.IsList()) {
        for (std::size_t index = 0; index < value.Count(); ++index) Read(value[index], event);
    } else if (value.IsRecord()) {
        Fields fields(value);
        std::string call;
        fields.Required("call", call);
        WireCall(value, call, &fields, event);
        fields.ReportUnknown();
    } else {
        WireCall(value, value.Text(), nullptr, event);
    }
}

}  // namespace brindle
