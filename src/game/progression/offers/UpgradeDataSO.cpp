/*
 * Generates the offers of a town and clears their bought marks. SetValues counts the town's
 * machines and hands each list a setting, Init rebuilds the list through the AddOffers of its
 * subclass, and the item database supplies price and text. The lists have to be fetched first, as
 * SetValues and ResetData walk the fetched ones.
 */
#include "game/progression/offers/UpgradeDataSO.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/scene/Library.hpp"
#include "game/settlement/servers/Server.hpp"

namespace brindle {
namespace {

// A town with twelve machines gets offers as if it had nine. The server formula below relies on
// this limit.
constexpr int kMostCountedMachines = 9;
constexpr int kMachinesPerSpeedOffer = 3;
/// From this many machines on, each brings a third server offer.
constexpr int kLargeTownMachines = 5;

}  // namespace

void UpgradeDataSO::Describe(Fields& fields) {
    fields.Required("upgradeItemPanelType", upgradeItemPanelType);
    fields.Optional("PanelList", PanelList);
}

void UpgradeDataSO::Init(const OfferSetting& setting) {
    std::vector<UpgradePanelData> replaced = std::exchange(PanelList, {});
    AddOffers(UpgradeItemDatabase::Load(), setting);
    for (UpgradePanelData& offer : PanelList) {
        // Matches are made by kind and in order, and a used one is erased so that no id is given
        // twice. If two income offers are replaced by three, the first two take over the old ids
        // in turn and the third has none.
        const auto same = std::find_if(replaced.begin(), replaced.end(),
                                       [&](const auto& old) { return old.upgradeType == offer.upgradeType; });
        if (same == replaced.end()) continue;
        offer.id = same->id;
        replaced.erase(same);
    }
}

// Only stored: the move writes the save once, and every offer of every town writing it would stall the move.
void UpgradeDataSO::ResetData() const {
    for (const UpgradePanelData& offer : PanelList) offer.SetIsUpgraded(false);
}

void StatUpgradeDataSO::AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) {
    const int incomeOffers = setting.machineCount - 1;
    for (int ordinal = 0; ordinal < incomeOffers; ++ordinal) {
        PanelList.push_back(items.IncomeOffer(upgradeItemPanelType, setting.machineIndex, ordinal));
    }
    // The bound is inclusive, so there is at least one speed offer. Nine machines give eight
    // income offers and 8 / 3 + 1 = 3 speed offers; one machine gives no income offer and one
    // speed offer.
    for (int ordinal = 0; ordinal <= incomeOffers / kMachinesPerSpeedOffer; ++ordinal) {
        PanelList.push_back(items.SpeedOffer(upgradeItemPanelType, setting.machineIndex, ordinal));
    }
}

void SpawnServerUpgradeData::Describe(Fields& fields) {
    UpgradeDataSO::Describe(fields);
    fields.Required("serverPrefab", serverPrefab);
}

void SpawnServerUpgradeData::AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) {
    const int machines = setting.machineCount;
    // Below five machines this is 2 * machines - 1, so four give 7. From five on, the first term
    // adds one more for each machine: five give 1 + 9 = 10 and nine give 5 + 17 = 22. Ten would
    // fall back to 21, which the cap in SetValues prevents. With no machines the count is -1 and
    // the loop adds nothing.
    const int count = machines / kLargeTownMachines * (machines % kLargeTownMachines + 1) + 2 * machines - 1;
    for (int ordinal = 0; ordinal < count; ++ordinal) {
        PanelList.push_back(items.ServerOffer(upgradeItemPanelType, ordinal));
    }
}

void TaxUpgradeData::AddOffers(const UpgradeItemDatabase& items, const OfferSetting& setting) {
    PanelList.push_back(items.TaxOffer(upgradeItemPanelType, setting.taxLevel));
}

void LevelUpgradeDatabase::Describe(Fields& fields) {
    fields.Optional("DatabaseNamePath", DatabaseNamePath);
    fields.Required("level", level);
    fields.Expect(!Library::GetContent().List(Folder()).empty(), "DatabaseNamePath",
                  "a folder under resources");
}

void LevelUpgradeDatabase::FetchData() {
    _levelUpgrades = Library::LoadAll<UpgradeDataSO>(Folder());
}

void LevelUpgradeDatabase::SetValues() const {
    const auto machines = static_cast<int>(Library::LoadAll<StatUpgradeDataSO>(Folder()).size());
    OfferSetting setting{.machineCount = std::min(machines, kMostCountedMachines), .taxLevel = level};
    for (UpgradeDataSO* list : _levelUpgrades) {
        list->Init(setting);
        // Only machine lists use up an index, and only after their own Init, so the first machine
        // has 0 and a server or tax list in between does not shift the rest. The order of the
        // fetched lists therefore decides the prices.
        if (dynamic_cast<StatUpgradeDataSO*>(list)) ++setting.machineIndex;
    }
}

void LevelUpgradeDatabase::ResetData() const {
    for (const UpgradeDataSO* list : _levelUpgrades) list->ResetData();
}

}  // namespace brindle
