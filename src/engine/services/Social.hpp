#pragma once

#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// Starts the social service, once a launch. It only writes to the log: nothing leaves the device.
class Social final : public Component {
public:
    void OnCreate() override {
        if (!std::exchange(*_isInitialized, true))
            Log::Info("Social service started (a stand-in; nothing leaves the device).");
    }

private:
    static inline LaunchLocal<bool> _isInitialized;
};

}  // namespace brindle
