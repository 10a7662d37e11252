#include "engine/services/Analytics.hpp"

#include "engine/core/EnumName.hpp"
#include "engine/core/Log.hpp"

namespace brindle {

void Analytics::Start() {
    // A stand-in: the game has no analytics network, and says so to anyone reading the log.
    Log::Info("Analytics started (a stand-in that only writes here; nothing leaves the device).");
}

void Analytics::RecordProgression(ProgressionStatus status, std::string_view name) {
    Log::Info("Analytics progression (stand-in, kept here): {} {}", EnumName(status), name);
}

}  // namespace brindle
