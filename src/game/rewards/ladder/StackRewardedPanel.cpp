/*
 * Two kinds of view share the ladder's data: a tile shows one step's amount and mark, and the
 * panel offers the first claimable step and pays it after a rewarded advert. They never call each
 * other. A claim raises the step's event, on which the tile updates its mark and the panel, for
 * the last step, closes.
 */
#include "game/rewards/ladder/StackRewardedPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void StackRewarded::Describe(Fields& fields) {
    fields.Required("stackRewardedData", stackRewardedData);
    fields.Required("rewardedIcon", rewardedIcon);
    fields.Required("rewardedTMP", rewardedTMP);
}

void StackRewarded::OnEnable() {
    ListenWhileEnabled(stackRewardedData->onClaimedRewarded, &StackRewarded::ShowMark);
    // A step may be worth more in the next town.
    ListenWhileEnabled(SceneBootstrapper::OnGameplayLoaded, &StackRewarded::ShowAmount);
}

// Draws the state as it stands, since the events report only later changes.
void StackRewarded::Start() {
    ShowMark();
    ShowAmount();
}

void StackRewarded::ShowAmount() const {
    rewardedTMP->SetText(stackRewardedData->GetRewardedText());
}

void StackRewarded::ShowMark() const {
    rewardedIcon->SetActive(stackRewardedData->IsClaimed());
}

void StackRewardedPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("rewardedButton", rewardedButton);
    fields.Required("stackRewardedData", stackRewardedData);
    // OnEnable and Start call back() on this list, which is undefined for an empty vector.
    fields.Expect(!stackRewardedData.empty(), "stackRewardedData", "at least one step");
    fields.Required("rewardedText", rewardedText);
    fields.Required("rewardedIcon", rewardedIcon);
    fields.Required("openBtn", openBtn);
    fields.Required("moneyIcon", moneyIcon);
    fields.Required("gemIcon", gemIcon);
}

void StackRewardedPanel::Expose(Operations& operations) {
    PanelView::Expose(operations);
    operations.Add("CollectReward", this, &StackRewardedPanel::CollectReward);
}

void StackRewardedPanel::OnEnable() {
    // Watching the last step is enough: with the steps linked in list order, it can't be claimed
    // until those before it are.
    ListenWhileEnabled(stackRewardedData.back()->onClaimedRewarded, &StackRewardedPanel::CloseForGood);
}

void StackRewardedPanel::Start() {
    // A ladder finished earlier raises no event now, so the button is hidden here.
    if (stackRewardedData.back()->IsClaimed()) openBtn->SetActive(false);
}

void StackRewardedPanel::Show() {
    ShowOffer();
    PanelView::Show();
}

void StackRewardedPanel::CollectReward() {
    AdsManager::Instance->TryShowRewarded(*this, [this] {
        // Looked up when the advert's reward arrives, not when the button is pressed, so the step
        // paid is the one claimable at that moment.
        StackRewardedDataSO* step = StepOnOffer();
        if (!step) return;
        step->OnClaim();
        GameEvents::OnCollectEffect.Raise(step->spendType, rewardedButton->Position(), kRewardIconCount);
        // The claim has unlocked the next step, which is now drawn. After the last one the search
        // finds nothing, and the text and icon stay as they were.
        ShowOffer();
    });
}

StackRewardedDataSO* StackRewardedPanel::StepOnOffer() const {
    // Passes over claimed steps and those still waiting for their predecessor: with steps 1 and 2
    // claimed, it stops at 3.
    const auto found = std::find_if(stackRewardedData.begin(), stackRewardedData.end(),
                                    [](const StackRewardedDataSO* step) { return step->IsClaimable(); });
    return found == stackRewardedData.end() ? nullptr : *found;
}

void StackRewardedPanel::ShowOffer() const {
    const StackRewardedDataSO* step = StepOnOffer();
    if (!step) return;
    rewardedText->SetText(step->GetRewardedText());
    rewardedIcon->SetSprite(step->spendType == ResourceType::Money ? moneyIcon : gemIcon);
}

void StackRewardedPanel::CloseForGood() {
    Hide();
    openBtn->SetActive(false);
}

}  // namespace brindle
