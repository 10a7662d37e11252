#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/save/ClaimableData.hpp"

namespace brindle {

class ResourceSO;

/// One step of the ladder of advert rewards. It is claimed once, after the step before it.
class StackRewardedDataSO : public ClaimableData {
public:
    void Describe(Fields& fields) override;

    virtual void OnClaim() { SetClaimed(true); }
    virtual std::string GetRewardedText() const = 0;

    void SetClaimed(bool claimed);
    bool IsClaimable() const { return !_isClaim && (!lastStackRewarded || lastStackRewarded->IsClaimed()); }

    /// The step before; none for the first.
    StackRewardedDataSO* lastStackRewarded = nullptr;
    /// Money or gems: picks the icons.
    ResourceType spendType = ResourceType::Money;
    int amount = 0;

    Event<> onClaimedRewarded;
};

class StackResourceRewarded final : public StackRewardedDataSO {
public:
    void Describe(Fields& fields) override;
    void OnClaim() override;
    std::string GetRewardedText() const override { return std::to_string(amount); }

private:
    ResourceSO* resource = nullptr;
};

}  // namespace brindle
