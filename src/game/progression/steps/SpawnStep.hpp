#pragma once

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

/// Makes a step of a quest or a tutorial, named after it. Null, with a warning, when it has no such step.
template <class Step, class Info, class StepTemplate>
Step* SpawnStep(const Info& info, const std::vector<StepTemplate>& steps, std::size_t index, Object& parent) {
    if (steps.empty()) Log::Warning("Quest step array is empty. {}", info.Name());
    if (index >= steps.size()) {
        Log::Warning("There are no more quest steps!");
        return nullptr;
    }
    Object& object = steps[index].Template::Instantiate(&parent);
    object.SetName("Quest: " + info.Id());
    return &object.Get<Step>();
}

}  // namespace brindle
