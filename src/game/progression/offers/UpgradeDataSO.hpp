#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "game/progression/offers/UpgradeItemDatabase.hpp"

namespace brindle {

class Server;

/// What a town tells a list of offers that is being generated.
struct OfferSetting {
    /// How many machines the town has, up to the most that still adds offers.
    int machineCount = 0;
    /// The list's own machine.
    int machineIndex = 0;
    int taxLevel = 1;
};

/// A list of offers. The content tool generates it; the game only reads it.
class UpgradeDataSO : public Asset {
public:
    std::vector<UpgradePanelData> PanelList;

    void Describe(Fields& fields) override;

    /// Rebuilds the list. An offer keeps the id of the one of its kind that it replaces; a new one has none.
    void Init(const OfferSetting& setting);
    void ResetData() const;

protected:
    UpgradePanelType upgradeItemPanelType = PanelTypeOf(EOrderType::Water);

private:
    virtual void AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) = 0;
};

/// The income and speed offers of one machine.
class StatUpgradeDataSO final : public UpgradeDataSO {
    void AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) override;
};

class SpawnServerUpgradeData final : public UpgradeDataSO {
public:
    TemplateOf<Server> serverPrefab;

    void Describe(Fields& fields) override;

private:
    void AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) override;
};

class TaxUpgradeData final : public UpgradeDataSO {
    void AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) override;
};

/// All the offers of one town: the lists in one resource folder, its machines' in the machines' order.
class LevelUpgradeDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { FetchData(); }

    /// The folder's path in content.
    std::string Folder() const { return "resources/" + DatabaseNamePath; }
    const std::vector<UpgradeDataSO*>& LevelUpgrades() const { return _levelUpgrades; }

    void FetchData();
    /// Generates every list, for the content tool to store.
    void SetValues() const;
    void ResetData() const;

private:
    std::string DatabaseNamePath = "Level 1 Upgrades";
    /// The tax level.
    int level = 1;

    std::vector<UpgradeDataSO*> _levelUpgrades;
};

}  // namespace brindle
