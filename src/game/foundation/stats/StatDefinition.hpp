#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

/// What a stat is. The asset's name is the stat's name everywhere, in saves too.
class StatDefinition final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& DisplayName() const { return displayName; }
    Sprite Icon() const { return icon; }
    const std::string& Description() const { return description; }
    float BaseValue() const { return baseValue; }
    /// The highest value; below 1 there is none.
    int Capacity() const { return capacity; }
    /// Screens show the value as a percentage.
    bool IsBasePercentageStat() const { return isBasePercentageStat; }

private:
    std::string displayName;
    Sprite icon;
    std::string description;
    float baseValue = 0;
    int capacity = -1;
    bool isBasePercentageStat = false;
};

/// The stats that a controller has.
class StatDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<StatDefinition*>& AllDefinitions() const { return allDefinitions; }

private:
    std::vector<StatDefinition*> allDefinitions;
};

/// The names of the stats that servers read.
struct StatConstants {
    static constexpr std::string_view WorkerMoveSpeed = "WorkerMoveSpeed";
    static constexpr std::string_view WorkerWorkTime = "WorkerWorkTime";
    static constexpr std::string_view WorkerInstantWorkTime = "WorkerInstantWorkTime";
    static constexpr std::string_view WorkerDoubleIncome = "WorkerDoubleIncome";
    static constexpr std::string_view WorkerProfit = "WorkerProfit";
};

}  // namespace brindle
