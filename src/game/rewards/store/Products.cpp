/*
 * Hands over what each kind of product sells: boosts, chest loot, currency or a lump of income.
 * The base class calls OnPaymentSuccess once the price is spent, so nothing here looks at the
 * balance again. Each Describe calls the base one too, which binds the product data and the price.
 */
#include "game/rewards/store/Products.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"

namespace brindle {

void BoostExchangeProduct::Describe(Fields& fields) {
    ExchangeProduct::Describe(fields);
    fields.Required("boostProductContexts", boostProductContexts);
    fields.Required("runningBoosts", runningBoosts);
}

void BoostExchangeProduct::OnPaymentSuccess() {
    for (const BoostProductContext& context : boostProductContexts)
        runningBoosts->Add(TemporaryBoost(context));
}

void ExchangeChestProduct::Describe(Fields& fields) {
    ExchangeProduct::Describe(fields);
    fields.Required("chestData", chestData);
}

void ExchangeChestProduct::OnPaymentSuccess() {
    RandomChestLoot(*chestData, *_inventory).GetRandomChestLoot();
}

void ExchangeMoneyProduct::Describe(Fields& fields) {
    ExchangeProduct::Describe(fields);
    fields.Required("transactions", transactions);
}

void ExchangeMoneyProduct::OnPaymentSuccess() {
    for (ResourceTransaction& transaction : transactions) {
        // With the flag set, the payout comes from the same number that the card reads.
        if (transaction.autoFetchAmountFromData) transaction.amount = productData->productAmount;
        transaction.resource->Increase(transaction.amount);
    }
}

void InstantIncomeExchangeProduct::Describe(Fields& fields) {
    ExchangeProduct::Describe(fields);
    fields.Required("transaction", transaction);
    fields.Optional("multiplier", multiplier);
}

void InstantIncomeExchangeProduct::OnPaymentSuccess() {
    // Only the transaction's currency counts here. With the default multiplier, an income of 20 a
    // second pays 20 * 1800 = 36000.
    transaction.resource->Increase(GameFunc::GetAllProductionIncome() * multiplier);
}

}  // namespace brindle
