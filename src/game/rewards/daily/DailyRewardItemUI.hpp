#pragma once

#include "game/rewards/daily/DailyRewardItem.hpp"

namespace brindle {

class Button;
class Text;

/// Shows a daily reward item: its title, the one button that fits its state, and the time until it is free.
class DailyRewardItemUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void ShowState(DailyRewardState state);
    void ShowButtonFor(DailyRewardState state) const;
    Routine CountDown();

    Ref<Text> titleText;
    Ref<DailyRewardItem> dailyRewardItem;
    Ref<Button> claimButton;
    Ref<Button> watchAdsButton;
    Ref<Button> claimedButton;
    Ref<Text> remainingTimeText;

    RoutineHandle _countdown;
};

}  // namespace brindle
