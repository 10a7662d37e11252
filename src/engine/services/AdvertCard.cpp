#include "engine/services/AdvertCard.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void AdvertCard::Describe(Fields& fields) {
    fields.Optional("seconds", seconds);
    fields.Required("countdownText", countdownText);
    fields.Required("countdownFill", countdownFill);
    fields.Required("rewardPending", rewardPending);
    fields.Required("rewardEarned", rewardEarned);
}

void AdvertCard::Expose(Operations& operations) {
    operations.Add("Close", this, &AdvertCard::Close);
    operations.Add("Visit", this, &AdvertCard::Visit);
}

void AdvertCard::Open(bool givesReward) {
    _wasWatched = false;
    SetActive(true);
    rewardPending->SetActive(givesReward);
    rewardEarned->SetActive(false);
    StartRoutine(CountDown(givesReward));
}

void AdvertCard::Close() {
    SetActive(false);
    OnClosed.Raise(_wasWatched);
}

Routine AdvertCard::CountDown(bool givesReward) {
    for (float left = seconds; left > 0; left -= Clock::UnscaledDelta()) {
        countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        countdownFill->SetFillAmount(1 - left / seconds);
        co_await NextFrame();
    }
    _wasWatched = true;
    countdownText->SetText("");
    countdownFill->SetFillAmount(1);
    rewardPending->SetActive(false);
    rewardEarned->SetActive(givesReward);
}

}  // namespace brindle
