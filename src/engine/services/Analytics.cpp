#include "engine/services/Analytics.hpp"

#include "engine/core/EnumName.hpp"
#include "engine/core/Log.hpp"

namespace brindle {

void Analytics::Start() {
    Log::Info("Analytics started.");
}

void Analytics::RecordProgression(ProgressionStatus status, std::string_view name) {
    Log::Info("Analytics progression: {} {}", EnumName(status), name);
}

}  // namespace brindle
