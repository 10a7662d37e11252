#include "game/rewards/ladder/StackRewardedDataSO.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {

void StackRewardedDataSO::Describe(Fields& fields) {
    ClaimableData::Describe(fields);
    fields.Optional("lastStackRewarded", lastStackRewarded);
    fields.Required("spendType", spendType);
    fields.Required("amount", amount);
}

void StackRewardedDataSO::SetClaimed(bool claimed) {
    _isClaim = claimed;
    onClaimedRewarded.Raise();
}

void StackResourceRewarded::Describe(Fields& fields) {
    StackRewardedDataSO::Describe(fields);
    fields.Required("resource", resource);
}

void StackResourceRewarded::OnClaim() {
    StackRewardedDataSO::OnClaim();
    resource->Increase(amount);
}

}  // namespace brindle
