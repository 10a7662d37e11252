/*
 * Mirrors a timer's progress in a ring image, redrawn whenever the timer raises OnTimerElapsed;
 * ServerUIHandler ties it to its server's work timer on Start.
 */
#include "game/settlement/servers/TimerRing.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "game/settlement/servers/Server.hpp"

namespace brindle {
namespace {

constexpr float kServerRingHiddenUpTo = 0.01F;

}  // namespace

void TimerRing::Describe(Fields& fields) {
    fields.Required("questTimeImage", questTimeImage);
    fields.Required("questTimeParent", questTimeParent);
}

void TimerRing::Follow(TimerSystem& timer, float hiddenUpTo) {
    timer.OnTimerElapsed.Add(*this, [this, &timer, hiddenUpTo] {
        questTimeImage->SetFillAmount(timer.GetRatio());
        // The comparison is strict: with a limit of 0.01, a ratio of 0.01 hides the ring and 0.02
        // shows it.
        questTimeParent->SetActive(timer.GetRatio() > hiddenUpTo);
    });
}

void ServerUIHandler::Describe(Fields& fields) {
    TimerRing::Describe(fields);
    fields.Required("server", server);
}

void ServerUIHandler::Start() {
    Follow(server->WorkTimer(), kServerRingHiddenUpTo);
}

}  // namespace brindle
