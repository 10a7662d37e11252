/*
 * Sells one offer through its row, for money or for an advert, and both ways end in DoUpgrade. The
 * advert box is shared by the rows: a row lends it its offer and a callback, and the box's button
 * leads back through Rewarded. Initialize has to run before a click, a change of money or the
 * upgrade-all event reaches the row, because the handlers use what it stores.
 */
#include "game/progression/offers/UpgradeContainer.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/rewards/progress/LevelProgress.hpp"

namespace brindle {

void OfferDisplay::Describe(Fields& fields) {
    fields.Required("upgradeIcon", upgradeIcon);
    fields.Required("titleText", titleText);
    fields.Required("descriptionText", descriptionText);
}

void OfferDisplay::Show(const UpgradePanelData& offer) const {
    upgradeIcon->SetSprite(offer.upgradeIcon);
    titleText->SetText(offer.title);
    descriptionText->SetText(offer.description);
}

void UpgradeAdContainer::Describe(Fields& fields) {
    GroupView::Describe(fields);
    display.Describe(fields);
    fields.Required("upgradeButton", upgradeButton);
}

void UpgradeAdContainer::Init(const UpgradePanelData& data, const Owner& owner,
                              std::function<void()> action) {
    _data = &data;
    // The box is used again for one offer after another. Without clearing, a click would also run
    // the action of the row shown before.
    upgradeButton->OnClick.Clear();
    upgradeButton->OnClick.Add(owner, std::move(action));
    upgradeButton->OnClick.Add(this, &UpgradeAdContainer::Hide);
    display.Show(data);
    Show();
}

void UpgradeContainer::Describe(Fields& fields) {
    display.Describe(fields);
    fields.Required("costText", costText);
    fields.Required("buttonClickEffect", buttonClickEffect);
    fields.Required("resourceSo", resourceSo);
    fields.Required("clip", clip);
}

void UpgradeContainer::OnEnable() {
    ListenWhileEnabled(buttonClickEffect->clickEvent, &UpgradeContainer::Upgrade);
    ListenWhileEnabled(resourceSo->OnValueChanged, &UpgradeContainer::SetButtonActivity);
    ListenWhileEnabled(GameEvents::OnAllUpgradeHack, &UpgradeContainer::DoUpgrade);
}

void UpgradeContainer::Initialize(UpgradePanelData& data, LevelProgress& levelProgress,
                                  IFeedbackPlayer& audioManager, UpgradeAdContainer& upgradeAdContainer) {
    _data = &data;
    _levelProgress = &levelProgress;
    _audioManager = &audioManager;
    _upgradeAdContainer = &upgradeAdContainer;
    display.Show(data);
    costText->SetText(FormatNumber::Format(data.finalCost));
    SetButtonActivity();
}

void UpgradeContainer::SetButtonActivity() const {
    buttonClickEffect->SetStatus(_data->finalCost, false);
}

void UpgradeContainer::Upgrade() {
    // The bought check comes first, so a bought offer costs nothing more, and DoUpgrade runs only
    // if Spend succeeds.
    if (!_data->IsUpgraded() && resourceSo->Spend(_data->finalCost)) DoUpgrade();
}

void UpgradeContainer::ShowAds() {
    // The callback captures this row, so it is tied to the row being enabled; once DoUpgrade
    // switches the row off, the box can no longer call into it.
    _upgradeAdContainer->Init(*_data, WhileEnabled(), [this] { Rewarded(); });
}

void UpgradeContainer::Rewarded() {
    AdsManager::Instance->TryShowRewarded(WhileEnabled(), [this] {
        // Set before DoUpgrade, since the panel reads it during OnUpgrade to decide whether to
        // offer another advert.
        _claimReward = true;
        DoUpgrade();
    });
}

void UpgradeContainer::DoUpgrade() {
    GameEvents::OnSpendEffect.Raise(ResourceType::Money, GetButtonTransform().ScreenBox().Center());
    _audioManager->PlaySound(clip, 1);
    _audioManager->Vibrate(HapticPreset::LightImpact);
    // The box may be showing another row's offer, which has to stay; the comparison is by the
    // address of the offer.
    if (_upgradeAdContainer->IsOffering(*_data)) _upgradeAdContainer->Hide();

    _levelProgress->AddExperience(1);
    // Marked before the events go out, so that listeners already find the offer bought.
    // OnUpgradedWithType is the one that the upgrade controllers act on, while OnUpgrade lets the
    // panel drop the row while it still exists.
    _data->SetIsUpgraded(true);
    _data->OnUpgraded.Raise();
    _data->OnUpgradedWithType.Raise(*_data);
    OnUpgrade.Raise(*this);

    // Switched off at once, which ends every way of buying it again.
    SetActive(false);
    Self().Destroy();
}

}  // namespace brindle
