/*
 * Builds single offers from tables of pictures, texts and prices. The maker of each kind looks up
 * the item for its type, turns the ordinal into a cursor that wraps around the descriptions, and
 * reads the price with that cursor or, for the tax, from the first row. Server and tax offers
 * share a common start in UndefinedOffer. Gaps in the content end in an exception rather than in a
 * half-filled offer.
 */
#include "game/progression/offers/UpgradeItemDatabase.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Library.hpp"
#include "game/settlement/machines/Formulas.hpp"

namespace brindle {
namespace {

constexpr std::string_view kItemDatabasePath = "resources/Upgrade Item Database";

// Wraps the ordinal: with three descriptions, ordinal 4 gives 1. The empty case has to throw
// first, as the remainder by zero is undefined.
int Cursor(const std::vector<std::string>& descriptions, int ordinal) {
    if (descriptions.empty()) throw ContentError(fmt::format("{}: expected descriptions", kItemDatabasePath));
    return ordinal % static_cast<int>(descriptions.size());
}

// Expects a cursor from Cursor, which is not negative for ordinals from 0 on. A short table fails
// only when the missing row is reached: with five descriptions and three prices, cursors 0 to 2
// work and 3 throws. Surplus prices are never read.
template <class Row>
const Row& PriceRow(const std::vector<Row>& table, int cursor) {
    if (cursor < std::ssize(table)) return table[cursor];
    throw ContentError(fmt::format("{}: expected a price for every description", kItemDatabasePath));
}

}  // namespace

// All fields are optional because a machine's goods use the speed and income ones and a server or
// the tax the undefined ones. A missing list of descriptions shows up only when an offer needs it.
void UpgradePanelItem::Describe(Fields& fields) {
    fields.Optional("speedIcon", speedIcon);
    fields.Optional("incomeIcon", incomeIcon);
    fields.Optional("undefinedIcon", undefinedIcon);
    fields.Optional("undefinedTitle", undefinedTitle);
    fields.Optional("speedDescriptions", speedDescriptions);
    fields.Optional("incomeDescriptions", incomeDescriptions);
    fields.Optional("undefinedDescriptions", undefinedDescriptions);
}

void IncomeMultiplierValues::Describe(Fields& fields) {
    fields.Required("value", value);
    fields.Required("factor", factor);
}

UpgradeItemDatabase& UpgradeItemDatabase::Load() {
    return Library::Load<UpgradeItemDatabase>(kItemDatabasePath);
}

void UpgradeItemDatabase::Describe(Fields& fields) {
    fields.Required("UpgradePanelItemsDictionary", UpgradePanelItemsDictionary);
    fields.Required("speedMultiplier", speedMultiplier);
    fields.Required("speedValue", speedValue);
    fields.Expect(speedValue > 0, "speedValue", "above 0");
    fields.Required("incomeMultiplier", incomeMultiplier);
    fields.Required("undefinedMultiplier", undefinedMultiplier);
    fields.Required("taxMultiplier", taxMultiplier);
    fields.Required("taxValue", taxValue);
    fields.Expect(taxValue > 0, "taxValue", "above 0");
}

// The reference points into the map, so it holds only as long as the entry does.
const UpgradePanelItem& UpgradeItemDatabase::GetUpgradeItem(UpgradePanelType type) const {
    const auto found = UpgradePanelItemsDictionary.find(type);
    if (found != UpgradePanelItemsDictionary.end()) return found->second;
    throw ContentError(fmt::format("{}: expected an item for {}", kItemDatabasePath, EnumName(type)));
}

UpgradePanelData UpgradeItemDatabase::IncomeOffer(UpgradePanelType type, int machineIndex,
                                                  int ordinal) const {
    const UpgradePanelItem& item = GetUpgradeItem(type);
    // One cursor picks both text and price, which keeps them paired; when the texts start over, so
    // do the prices.
    const int cursor = Cursor(item.incomeDescriptions, ordinal);
    const IncomeMultiplierValues& row = PriceRow(incomeMultiplier, cursor);
    UpgradePanelData offer;
    offer.upgradeType = UpgradeType::Income;
    // With an unlock cost of 100 and a row of value 3 and factor 20, the offer costs 2000 and is
    // titled "x3 Income".
    offer.finalCost = Formulas::ProductionUnlockCost(machineIndex) * row.factor;
    offer.title = fmt::format("x{} Income", row.value);
    offer.description = item.incomeDescriptions[cursor];
    offer.upgradeIcon = item.incomeIcon;
    offer.multiplierValue = row.value;
    return offer;
}

UpgradePanelData UpgradeItemDatabase::SpeedOffer(UpgradePanelType type, int machineIndex, int ordinal) const {
    const UpgradePanelItem& item = GetUpgradeItem(type);
    const int cursor = Cursor(item.speedDescriptions, ordinal);
    UpgradePanelData offer;
    offer.upgradeType = UpgradeType::Speed;
    // Speed offers share one value, so a machine's speed offers differ only in price and
    // description.
    offer.finalCost = Formulas::ProductionUnlockCost(machineIndex) * PriceRow(speedMultiplier, cursor);
    offer.title = fmt::format("x{} Speed", speedValue);
    offer.description = item.speedDescriptions[cursor];
    offer.upgradeIcon = item.speedIcon;
    offer.multiplierValue = speedValue;
    return offer;
}

UpgradePanelData UpgradeItemDatabase::ServerOffer(UpgradePanelType type, int ordinal) const {
    UpgradePanelData offer = UndefinedOffer(type, ordinal);
    offer.upgradeType = UpgradeType::Server;
    // The same ordinal gives the same cursor as in UndefinedOffer, so price and description match.
    // The price is taken as it stands, without a machine's unlock cost.
    offer.finalCost =
        PriceRow(undefinedMultiplier, Cursor(GetUpgradeItem(type).undefinedDescriptions, ordinal));
    return offer;
}

UpgradePanelData UpgradeItemDatabase::TaxOffer(UpgradePanelType type, int level) const {
    UpgradePanelData offer = UndefinedOffer(type, 0);
    offer.upgradeType = UpgradeType::Tax;
    offer.multiplierValue = taxValue;
    // Each level costs a hundred times the one before: the exponent 2 * level - 2 makes the factor
    // 1 at level 1, 100 at level 2 and 10000 at level 3. Only the first row of the table is used.
    offer.finalCost = PriceRow(taxMultiplier, 0) * std::pow(10.0F, static_cast<float>(2 * level - 2));
    return offer;
}

// Fills in words and picture only; the caller has to set the kind and the price.
UpgradePanelData UpgradeItemDatabase::UndefinedOffer(UpgradePanelType type, int ordinal) const {
    const UpgradePanelItem& item = GetUpgradeItem(type);
    UpgradePanelData offer;
    offer.title = item.undefinedTitle;
    offer.description = item.undefinedDescriptions[Cursor(item.undefinedDescriptions, ordinal)];
    offer.upgradeIcon = item.undefinedIcon;
    return offer;
}

}  // namespace brindle
