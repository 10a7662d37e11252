#pragma once

#include <string>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

enum class UpgradeType { Undefined, Income, Speed, Server, Tax };

/// One upgrade offer: bought once in a town, and remembered under its id. Its effect is up to whichever
/// controller listens to it.
struct UpgradePanelData {
    UpgradeType upgradeType = UpgradeType::Undefined;
    BigAmount finalCost;
    std::string title;
    std::string description;
    Sprite upgradeIcon;
    /// By how much an income or speed offer multiplies.
    int multiplierValue = 0;
    std::string id;

    Event<> OnUpgraded;
    Event<const UpgradePanelData&> OnUpgradedWithType;

    void Describe(Fields& fields);

    bool IsUpgraded() const;
    void SetIsUpgraded(bool isUpgraded) const;
};

}  // namespace brindle
