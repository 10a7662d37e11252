#pragma once

#include <string>
#include <vector>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Event.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/save/ClaimableData.hpp"

namespace brindle {

class ResourceSO;
class SceneSettingsSO;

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

/// A step of money can be worth more in each town, since each town's prices are far above the last's.
class StackResourceRewarded final : public StackRewardedDataSO {
public:
    void Describe(Fields& fields) override;
    void OnClaim() override;
    std::string GetRewardedText() const override;
    /// In the town that is being played.
    BigAmount Amount() const;

private:
    ResourceSO* resource = nullptr;
    /// By town, in the order of play; without them, `amount` in every town.
    std::vector<BigAmount> townAmounts;
    SceneSettingsSO* sceneSettings = nullptr;
};

}  // namespace brindle
