#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/views/Notification.hpp"
#include "game/foundation/views/UIPanelManager.hpp"
#include "game/progression/offers/UpgradeContainer.hpp"

namespace brindle {

/// Lists the town's unbought offers, cheapest first, and wants attention while one is affordable. After a
/// purchase it offers the cheapest row for an advert, if the money does not reach.
class UpgradePanel final : public PanelView, public INotificationSender {
public:
    void Describe(Fields& fields) override;
    void Construct(ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager);
    void OnEnable() override;
    void Hide() override;

    /// Adds a row, and counts its offer. Rows must come cheapest first.
    void CreateContainer(UpgradePanelData& data);
    /// Every offer of the town, bought or not, is a point of the level progress bar's total.
    void CountOffer() const;
    void ClearContainer();
    /// Null without rows.
    UpgradeContainer* GetFirstContainer() const;

private:
    void RemoveDataFromList(UpgradeContainer& row);
    void ControlShowAds() const;
    void ControlRedDot();

    Ref<Object> content;
    TemplateOf<UpgradeContainer> upgradeContainer;
    Ref<LevelProgress> levelProgress;
    Ref<UpgradeAdContainer> upgradeAdContainer;
    /// Shown while there are no rows.
    Ref<Object> soldOut;

    ResourceSO* _moneyResource = nullptr;
    SettingsManager* _settingsManager = nullptr;
    std::vector<Ref<UpgradeContainer>> _upgradeContainers;
};

}  // namespace brindle
