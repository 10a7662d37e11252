/*
 * Holds the steps of a reward ladder and pays them out. Each step links to the one before, which
 * decides when it can be claimed, and its event tells the views to redraw.
 */
#include "game/rewards/ladder/StackRewardedDataSO.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"

namespace brindle {

void StackRewardedDataSO::Describe(Fields& fields) {
    ClaimableData::Describe(fields);
    fields.Optional("lastStackRewarded", lastStackRewarded);
    fields.Required("spendType", spendType);
    fields.Optional("amount", amount);
}

void StackRewardedDataSO::SetClaimed(bool claimed) {
    _isClaim = claimed;
    // Raised for false as well as true, so a listener has to read the flag itself.
    onClaimedRewarded.Raise();
}

void StackResourceRewarded::Describe(Fields& fields) {
    StackRewardedDataSO::Describe(fields);
    fields.Required("resource", resource);
    fields.Optional("townAmounts", townAmounts);
    if (!townAmounts.empty()) fields.Required("sceneSettings", sceneSettings);
    // Passes when exactly one of the two is given: 500 without towns, or 0 with three towns.
    fields.Expect((amount > 0) != !townAmounts.empty(), "amount",
                  "an amount, or amounts by town, but not both");
}

void StackResourceRewarded::OnClaim() {
    // Marks and announces the claim first, so listeners run before the resource grows.
    StackRewardedDataSO::OnClaim();
    resource->Increase(Amount());
}

std::string StackResourceRewarded::GetRewardedText() const {
    return FormatNumber::Format(Amount());
}

BigAmount StackResourceRewarded::Amount() const {
    if (townAmounts.empty()) return amount;
    const auto town = static_cast<std::size_t>(sceneSettings->Level());
    // Towns beyond the list use its last amount: with 3 entries, level 5 reads index 2.
    return townAmounts[std::min(town, townAmounts.size() - 1)];
}

}  // namespace brindle
