/*
 * Runs a calendar tile from its data: the tile's day is compared with today, and that picks the
 * look and what a press does. A claim is recorded in the data, the subclass hands out the reward,
 * and the tile is redrawn.
 */
#include "game/rewards/daily/DailyRewarded.hpp"

#include <fmt/format.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {

void DailyTile::Describe(Fields& fields) {
    fields.Required("rewardedInformationImage", rewardedInformationImage);
    fields.Required("rewardedInformationTMP", rewardedInformationTMP);
    fields.Required("dayTMP", dayTMP);
    fields.Required("getRewardedButton", getRewardedButton);
    fields.Required("claimedPanel", claimedPanel);
    fields.Required("bG", bG);
    fields.Required("claimObj", claimObj);
    fields.Required("adObj", adObj);
}

void DailyTile::OnEnable() {
    ListenWhileEnabled(getRewardedButton->OnClick, &DailyTile::OnClaimRewarded);
}

void DailyTile::Initialize() {
    dayTMP->SetText(fmt::format("Day {}", Data().index + 1));
    SetRewardInformationText();
    rewardedInformationImage->SetSprite(Data().rewardedInformationIcon);
    ShowState();
}

// If today is the fifth day (index 4), index 4 pays at once, index 2 goes through an advert, and
// index 5 or a claimed tile ignores the press.
void DailyTile::OnClaimRewarded() {
    if (Data().IsClaimed() || Day() > _today) return;
    if (Day() == _today) return Claim();
    AdsManager::Instance->TryShowRewarded(*this, [this] { Claim(); });
}

void DailyTile::RaiseCollectEffect(ResourceType type) const {
    GameEvents::OnCollectEffect.Raise(type, getRewardedButton->Position(), kRewardIconCount);
}

void DailyTile::Claim() {
    Data().OnClaim();
    GetRewarded();
    ShowState();
}

// The day label shows on claimed and coming days. A free or coming tile keeps the background it
// had, and only the free one turns the notification on.
void DailyTile::ShowState() {
    const bool isClaimed = Data().IsClaimed();
    const bool isFree = !isClaimed && Day() == _today;
    const bool isMissed = !isClaimed && Day() < _today;
    claimObj->SetActive(isFree);
    adObj->SetActive(isMissed);
    dayTMP->SetActive(!isFree && !isMissed);
    claimedPanel->SetActive(isClaimed);
    if (isClaimed) bG->SetSprite(Data().claimedBG);
    if (isMissed) bG->SetSprite(Data().adBG);
    SendNotification(isFree);
}

}  // namespace brindle
