#pragma once

#include <map>
#include <vector>

#include "engine/core/EnumName.hpp"
#include "engine/scene/Asset.hpp"
#include "game/progression/offers/UpgradePanelData.hpp"
#include "game/settlement/serving/Order.hpp"

namespace brindle {

/// What an offer is about: the goods of a machine, a server or the tax. The goods come first, with the
/// numbers and the names of their `EOrderType`.
enum class UpgradePanelType { Server = kOrderTypeCount, Tax };

template <>
inline constexpr auto kEnumNames<UpgradePanelType> = ContinuedEnumNames<UpgradePanelType, EOrderType>();

constexpr UpgradePanelType PanelTypeOf(EOrderType goods) {
    return static_cast<UpgradePanelType>(goods);
}

/// The pictures and words of the offers about one thing. Prices start over when the descriptions run out.
struct UpgradePanelItem {
    Sprite speedIcon;
    Sprite incomeIcon;
    Sprite undefinedIcon;
    std::string undefinedTitle;
    std::vector<std::string> speedDescriptions;
    std::vector<std::string> incomeDescriptions;
    std::vector<std::string> undefinedDescriptions;

    void Describe(Fields& fields);
};

struct IncomeMultiplierValues {
    /// What the offer multiplies the income by.
    int value = 1;
    /// Its price, in unlock prices of the machine.
    BigAmount factor;

    void Describe(Fields& fields);
};

/// The tables from which the content tool makes every town's offers. `ordinal` counts the offers of one kind
/// in one list from 0. A table that is too short, or a missing item, throws `ContentError`.
class UpgradeItemDatabase final : public Asset {
public:
    static UpgradeItemDatabase& Load();

    void Describe(Fields& fields) override;

    const UpgradePanelItem& GetUpgradeItem(UpgradePanelType type) const;

    UpgradePanelData IncomeOffer(UpgradePanelType type, int machineIndex, int ordinal) const;
    UpgradePanelData SpeedOffer(UpgradePanelType type, int machineIndex, int ordinal) const;
    UpgradePanelData ServerOffer(UpgradePanelType type, int ordinal) const;
    UpgradePanelData TaxOffer(UpgradePanelType type, int level) const;

private:
    UpgradePanelData UndefinedOffer(UpgradePanelType type, int ordinal) const;

    std::map<UpgradePanelType, UpgradePanelItem> UpgradePanelItemsDictionary;
    /// In unlock prices of the machine.
    std::vector<BigAmount> speedMultiplier;
    /// What each speed offer divides a machine's work time by.
    int speedValue = 0;
    std::vector<IncomeMultiplierValues> incomeMultiplier;
    /// The prices of the servers.
    std::vector<BigAmount> undefinedMultiplier;
    std::vector<BigAmount> taxMultiplier;
    /// What the tax offer sets the villagers' nightly tax multiplier to.
    int taxValue = 0;
};

}  // namespace brindle
