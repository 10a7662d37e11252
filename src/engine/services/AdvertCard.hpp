#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

/// The full-screen picture that `HouseAdverts` shows. It counts down in real time and stays until the player
/// closes it, so that a reward is paid where it can be seen.
class AdvertCard final : public Component {
public:
    /// Tells whether the countdown had run out.
    Event<bool> OnClosed;
    Event<> OnClicked;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Open(bool givesReward);
    void Close();

private:
    Routine CountDown(bool givesReward);
    void Visit() { OnClicked.Raise(); }

    float seconds = 5;
    Ref<Text> countdownText;
    Ref<Image> countdownFill;
    /// Shown while closing would forfeit the reward, and once the reward is earned.
    Ref<Object> rewardPending;
    Ref<Object> rewardEarned;

    bool _wasWatched = false;
};

}  // namespace brindle
