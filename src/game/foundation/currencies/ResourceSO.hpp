#pragma once

#include <vector>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// A currency and the player's balance of it. Income multipliers are not saved: whoever adds one adds it
/// again after a launch.
class ResourceSO final : public ResettableData {
public:
    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;
    void ResetData() override { SetCurrent(defaultAmount); }

    ResourceType GetResourceType() const { return resourceType; }
    const std::string& DisplayName() const { return displayName; }
    Sprite ResourceSprite() const { return resourceSprite; }

    BigAmount Current() const { return _current; }
    void SetCurrent(BigAmount amount);
    bool CanAfford(BigAmount amount) const { return _current >= amount; }
    bool HasResource() const { return _current > 0; }

    /// Multiplied by the income multipliers, if the currency takes boosts.
    void Increase(BigAmount amount);
    void Increase_WithoutBoost(BigAmount amount);
    void Increment() { SetCurrent(_current + 1); }
    /// Has no floor.
    void Decrease(BigAmount amount);
    /// False, and nothing changes, when the balance is too low.
    bool Spend(BigAmount amount);

    bool TakesBoosts() const { return effectBoost; }
    int GetIncomeMultiplier() const;
    void AddMultiplier(int value);
    void RemoveMultiplier(int value);
    void ClearMultiplier();

    Event<> OnValueChanged;
    /// After `OnValueChanged`, with the amount before any multiplier.
    Event<BigAmount> OnIncrease;
    Event<BigAmount> OnDecrease;
    Event<> OnMultiplierChanged;

    /// What the last `Increase` credited, if the currency takes boosts.
    BigAmount lastAmount;

private:
    ResourceType resourceType = ResourceType::Money;
    BigAmount defaultAmount;
    bool effectBoost = false;
    bool savedWhenSpent = false;
    std::string displayName;
    Sprite resourceSprite;

    std::vector<int> _incomeMultipliers;
    BigAmount _current;
};

}  // namespace brindle
