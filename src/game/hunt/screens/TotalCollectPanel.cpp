/*
 * Shows what a finished hunt brought in and lets the player leave it, with or without a second
 * payment. Init stores the counters, fills the rows and opens the panel; Claim and AdClaim are
 * bound by name through Expose. Both ways out end in Claim, which hides the panel and has
 * ZombieHuntUI reload the scene.
 */
#include "game/hunt/screens/TotalCollectPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"

namespace brindle {
namespace {

void FillPrizeRow(Text& amount, bool hasPrize, std::string_view text) {
    // The text's parent is the row, so a prize of zero takes its whole row away and not just the
    // number.
    amount.Self().Parent()->SetActive(hasPrize);
    amount.SetText(text);
}

void PayAgain(ResourceSO& resource, BigAmount amount, const Text& row) {
    // Without this a zero count would still raise the spend effect, from a row that is hidden.
    if (amount <= 0) return;
    resource.Increase(amount);
    GameEvents::OnSpendEffect.Raise(resource.GetResourceType(), row.Position());
}

}  // namespace

void TotalCollectPanel::Describe(Fields& fields) {
    PoppingView::Describe(fields);
    fields.Required("zombieHuntUI", zombieHuntUI);
    fields.Required("starText", starText);
    fields.Required("moneyText", moneyText);
    fields.Required("coinText", coinText);
    fields.Optional("winClip", winClip);
    fields.Optional("loseClip", loseClip);
    fields.Required("outcomeText", outcomeText);
    fields.Required("winNote", winNote);
    fields.Required("loseNote", loseNote);
}

void TotalCollectPanel::Expose(Operations& operations) {
    PoppingView::Expose(operations);
    operations.Add("Claim", this, &TotalCollectPanel::Claim);
    operations.Add("AdClaim", this, &TotalCollectPanel::AdClaim);
}

void TotalCollectPanel::Init(const ZombieLootCounters& zombieLootCounters, bool winStatus) {
    // The reference binds to the member, not the argument, and AdClaim reads that copy after Init
    // has returned.
    const ZombieLootCounters& totals = _zombieLootCounters = zombieLootCounters;
    FillPrizeRow(*starText, totals.starCount > 0, std::to_string(totals.starCount));
    FillPrizeRow(*moneyText, totals.moneyCount > 0, FormatNumber::Format(totals.moneyCount));
    FillPrizeRow(*coinText, totals.coinCount > 0, std::to_string(totals.coinCount));
    outcomeText->SetText(winStatus ? winNote : loseNote);
    SettingsManager::OnInterfaceSound.Raise(winStatus ? winClip : loseClip);
    Show();
}

void TotalCollectPanel::Claim() {
    Hide();
    zombieHuntUI->ReloadScene();
}

void TotalCollectPanel::AdClaim() {
    // Nothing is paid until the callback runs. Claim comes last in it, since the effects take
    // their positions from the rows of this panel.
    AdsManager::Instance->TryShowRewarded(*this, [this] {
        PayAgain(*_currencies->starResourceSo, _zombieLootCounters.starCount, *starText);
        PayAgain(*_currencies->moneyResourceSo, _zombieLootCounters.moneyCount, *moneyText);
        PayAgain(*_currencies->coinResourceSo, _zombieLootCounters.coinCount, *coinText);
        Claim();
    });
}

}  // namespace brindle
