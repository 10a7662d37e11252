/*
 * Drives the view of one daily reward item. Enabling it hides all three buttons, wires the two
 * claim buttons to the item and listens for the item's state. Each state change then picks the
 * title and the button, and stops or starts the countdown text.
 */
#include "game/rewards/daily/DailyRewardItemUI.hpp"

#include <fmt/format.h>

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"

namespace brindle {

void DailyRewardItemUI::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    // The item found here is the default that the optional field may replace, so the lookup comes
    // first.
    dailyRewardItem = Self().Find<DailyRewardItem>();
    fields.Optional("dailyRewardItem", dailyRewardItem);
    fields.Required("claimButton", claimButton);
    fields.Required("watchAdsButton", watchAdsButton);
    fields.Required("claimedButton", claimedButton);
    fields.Required("remainingTimeText", remainingTimeText);
}

void DailyRewardItemUI::OnEnable() {
    ShowButtonFor(DailyRewardState::Unavailable);
    remainingTimeText->SetText("");
    if (!dailyRewardItem) return;
    for (const Ref<Button>& button : {claimButton, watchAdsButton}) {
        button->OnClick.Add(WhileEnabled(), [this] { dailyRewardItem->ClaimReward(); });
    }
    ListenWhileEnabled(dailyRewardItem->OnStateChanged, &DailyRewardItemUI::ShowState);
}

// Runs only as a handler that OnEnable adds after its null check, so the item is set.
void DailyRewardItemUI::ShowState(DailyRewardState state) {
    const bool isLocked = state == DailyRewardState::Unavailable;
    titleText->SetText(isLocked ? dailyRewardItem->RWConditionDescription()
                                : dailyRewardItem->RewardDescription());
    ShowButtonFor(state);
    // The old routine stops before the text is cleared; otherwise it would go on writing beside
    // the new one.
    _countdown.Stop();
    remainingTimeText->SetText("");
    if (!isLocked && state != DailyRewardState::Available) _countdown = StartTask(CountDown());
}

void DailyRewardItemUI::ShowButtonFor(DailyRewardState state) const {
    claimButton->SetActive(state == DailyRewardState::Available);
    watchAdsButton->SetActive(state == DailyRewardState::AvailableWithAdCondition);
    claimedButton->SetActive(state == DailyRewardState::Claimed);
}

Routine DailyRewardItemUI::CountDown() {
    // Asked afresh each second, since the calendar runs on while the game is in the background.
    const auto secondsLeft = [this] {
        return BigAmount(dailyRewardItem->GetRemainingTime().TotalSeconds()).ToInt();
    };
    // With 3 seconds left it writes and waits; once a reading is 0 or less, the loop ends and the
    // text is cleared. The item's state is not touched.
    for (int seconds = secondsLeft(); seconds > 0; seconds = secondsLeft()) {
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), "<color=red>Next in</color=red>\n{}",
                       BrindleExtensions::FormatTime(seconds));
        remainingTimeText->SetText({text.data(), text.size()});
        co_await UnscaledSeconds(1);
    }
    remainingTimeText->SetText("");
}

}  // namespace brindle
