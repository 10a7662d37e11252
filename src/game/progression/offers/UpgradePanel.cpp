/*
 * Keeps the rows of the unsold offers and shows whether the cheapest can be bought.
 * UpgradeCollection adds the rows in order of price, so the front one is the cheapest, and
 * removals keep that order. The red dot is worked out again whenever the rows or the money change.
 */
#include "game/progression/offers/UpgradePanel.hpp"

#include "engine/scene/Designer.hpp"
#include "game/rewards/progress/LevelProgress.hpp"

namespace brindle {

void UpgradePanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("content", content);
    fields.Required("upgradeContainer", upgradeContainer);
    fields.Required("levelProgress", levelProgress);
    fields.Required("upgradeAdContainer", upgradeAdContainer);
    fields.Required("soldOut", soldOut);
}

void UpgradePanel::Construct(ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager) {
    _moneyResource = resourceSoHandler.moneyResourceSo;
    _settingsManager = &settingsManager;
}

void UpgradePanel::OnEnable() {
    ListenWhileEnabled(_moneyResource->OnValueChanged, &UpgradePanel::ControlRedDot);
}

void UpgradePanel::Hide() {
    PanelView::Hide();
    // The advert box is a view of its own, so it has to be closed together with the panel.
    upgradeAdContainer->Hide();
}

void UpgradePanel::CreateContainer(UpgradePanelData& data) {
    UpgradeContainer& row = upgradeContainer.Instantiate(content.Get());
    row.Self().SetName(fmt::format("{}Offer", EnumName(data.upgradeType)));
    row.Initialize(data, *levelProgress, *_settingsManager, *upgradeAdContainer);
    // The row raises this before it destroys itself, which lets the panel forget it in time.
    row.OnUpgrade.Add(this, &UpgradePanel::RemoveDataFromList);
    _upgradeContainers.emplace_back(&row);
    ControlRedDot();
    CountOffer();
}

void UpgradePanel::CountOffer() const {
    levelProgress->SetTotalProgress(levelProgress->TotalProgress() + 1);
}

void UpgradePanel::ClearContainer() {
    // Emptied before the rows are destroyed, so that the red dot below is worked out without them
    // and goes off.
    _upgradeContainers.clear();
    content->DestroyChildren();
    upgradeAdContainer->Hide();
    ControlRedDot();
}

UpgradeContainer* UpgradePanel::GetFirstContainer() const {
    return _upgradeContainers.empty() ? nullptr : _upgradeContainers.front().Get();
}

void UpgradePanel::RemoveDataFromList(UpgradeContainer& row) {
    std::erase(_upgradeContainers, &row);
    // After a purchase with money the next row may be offered for an advert. After one with an
    // advert it is not, so adverts do not follow one another.
    if (!row.ClaimReward()) ControlShowAds();
    ControlRedDot();
}

void UpgradePanel::ControlShowAds() const {
    UpgradeContainer* cheapest = GetFirstContainer();
    // With 30 in hand and a cheapest price of 50 the advert is offered; with 60 it is not.
    if (cheapest && !_moneyResource->CanAfford(cheapest->GetData().finalCost)) cheapest->ShowAds();
}

void UpgradePanel::ControlRedDot() {
    const UpgradeContainer* cheapest = GetFirstContainer();
    soldOut->SetActive(cheapest == nullptr);
    // The null check comes first, so an empty panel sends false instead of reading a price.
    SendNotification(cheapest && _moneyResource->CanAfford(cheapest->GetData().finalCost));
}

}  // namespace brindle
