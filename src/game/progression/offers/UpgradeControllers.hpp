/*
 * Declares the listeners that join a list of offers to the part of a town it improves. The base
 * class does the listening, and a subclass supplies just the list and the effect. Lists are set up
 * as described fields, while the serving and villager areas arrive through Construct.
 */
#pragma once

#include "game/progression/offers/UpgradeDataSO.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {

// Declarations are enough here, as the header holds these types only through Ref and pointers;
// code that calls into them needs their own headers.
class ProductionMachine;
class StatController;
class StatDefinition;

/// Gives the offers of one list their effect in a town. It keeps nothing: what it changes saves itself.
class UpgradeController : public Component {
public:
    // Calls Offers, which dereferences the list, so the list field must be set before the
    // component is enabled.
    void OnEnable() override;

private:
    // Must return the same list object that the panel sells from, as the purchase event belongs to
    // the single offer.
    virtual UpgradeDataSO& Offers() const = 0;
    // Runs once for each purchase event raised while the component is enabled, not for offers that
    // were bought before.
    virtual void Upgrade(const UpgradePanelData& offer) = 0;
};

class ProductionMachineUpgradeController final : public UpgradeController {
public:
    void Describe(Fields& fields) override;

private:
    UpgradeDataSO& Offers() const override { return *productionMachineUpgrades; }
    void Upgrade(const UpgradePanelData& offer) override;

    Ref<ProductionMachine> productionMachine;
    StatUpgradeDataSO* productionMachineUpgrades = nullptr;
};

class SpawnServerUpgradeController final : public UpgradeController {
public:
    void Describe(Fields& fields) override;
    void Construct(ServingArea& servingArea);

private:
    UpgradeDataSO& Offers() const override { return *data; }
    void Upgrade(const UpgradePanelData& offer) override;

    SpawnServerUpgradeData* data = nullptr;

    // Set by Construct and used by Upgrade without a check, so Construct has to come before the
    // first purchase.
    Ref<ServingArea> _servingArea;
};

class TaxIncomeUpgradeController final : public UpgradeController {
public:
    void Describe(Fields& fields) override;
    void Construct(VillagerArea& villagerArea);

private:
    UpgradeDataSO& Offers() const override { return *taxUpgradeData; }
    void Upgrade(const UpgradePanelData& offer) override;

    TaxUpgradeData* taxUpgradeData = nullptr;

    Ref<VillagerArea> _villagerArea;
};

/// Ties offers to a stat, which they do not change.
class StatUpgradeController final : public UpgradeController {
public:
    void Describe(Fields& fields) override;

private:
    UpgradeDataSO& Offers() const override { return *statUpgradeData; }
    void Upgrade(const UpgradePanelData& /*offer*/) override {}

    Ref<StatController> statController;
    StatDefinition* statDefinition = nullptr;
    StatUpgradeDataSO* statUpgradeData = nullptr;
};

}  // namespace brindle
