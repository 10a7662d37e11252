#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

namespace brindle {

enum class ProgressionStatus { Start, Complete, Fail };

/// Starts the analytics service. Its events go to the log: nothing leaves the device, so there is no
/// permission to ask for.
class Analytics final : public Component {
public:
    void Start() override;

    static void RecordProgression(ProgressionStatus status, std::string_view name);
};

}  // namespace brindle
