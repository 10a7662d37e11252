#pragma once

#include <vector>

#include "game/foundation/views/UIPanelManager.hpp"
#include "game/rewards/ladder/StackRewardedDataSO.hpp"

namespace brindle {

class Image;
class Text;

/// One step's tile: its amount, and a mark once it is claimed.
class StackRewarded final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowMark() const;
    void ShowAmount() const;

    StackRewardedDataSO* stackRewardedData = nullptr;
    Ref<Image> rewardedIcon;
    Ref<Text> rewardedTMP;
};

/// Offers the ladder's steps in order, each for an advert. After the last, it and its button go for good.
class StackRewardedPanel final : public PanelView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;
    void Start() override;
    void Show() override;

    void CollectReward();

private:
    /// Null once all are claimed.
    StackRewardedDataSO* StepOnOffer() const;
    void ShowOffer() const;
    void CloseForGood();

    Ref<Button> rewardedButton;
    std::vector<StackRewardedDataSO*> stackRewardedData;
    Ref<Text> rewardedText;
    Ref<Image> rewardedIcon;
    Ref<Object> openBtn;
    Sprite moneyIcon;
    Sprite gemIcon;
};

}  // namespace brindle
