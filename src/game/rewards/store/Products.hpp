#pragma once

#include <vector>

#include "game/rewards/chests/ChestData.hpp"
#include "game/rewards/store/ExchangeProduct.hpp"
#include "game/rewards/store/TemporaryBoost.hpp"

namespace brindle {

/// Sells timed income boosts, which stack.
class BoostExchangeProduct final : public ExchangeProduct {
public:
    void Describe(Fields& fields) override;

private:
    void OnPaymentSuccess() override;

    std::vector<BoostProductContext> boostProductContexts;
    Ref<RunningBoosts> runningBoosts;
};

/// Sells a chest of random items.
class ExchangeChestProduct final : public ExchangeProduct {
public:
    void Describe(Fields& fields) override;

    const std::vector<ChestRewardChanceContext>& ChanceContextList() const {
        return chestData->chanceContextList;
    }
    const std::vector<int>& ItemRewardRange() const { return chestData->itemRewardRange; }

private:
    void OnPaymentSuccess() override;

    ChestData* chestData = nullptr;
};

/// Sells fixed amounts of currencies.
class ExchangeMoneyProduct final : public ExchangeProduct {
public:
    void Describe(Fields& fields) override;

private:
    void OnPaymentSuccess() override;

    std::vector<ResourceTransaction> transactions;
};

/// Sells a stretch of the town's average income, paid at once.
class InstantIncomeExchangeProduct final : public ExchangeProduct {
public:
    void Describe(Fields& fields) override;

private:
    void OnPaymentSuccess() override;

    ResourceTransaction transaction;
    /// Seconds of income.
    int multiplier = 1800;
};

}  // namespace brindle
