#pragma once

#include "engine/audio/AudioClip.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/hunt/loot/ZombieLootCounters.hpp"
#include "game/hunt/screens/HuntPopups.hpp"

namespace brindle {

class ZombieHuntUI;

/// The totals of a won or lost hunt. They have been paid kill by kill; an advert pays them once more. Either
/// claim reloads the hunt. Won or lost, it is the same panel; only its note says which.
class TotalCollectPanel final : public PoppingView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(ResourceSoHandler& resourceSoHandler) { _currencies = &resourceSoHandler; }

    void Init(const ZombieLootCounters& zombieLootCounters, bool winStatus);

private:
    void Claim();
    void AdClaim();

    Ref<ZombieHuntUI> zombieHuntUI;
    /// Each sits in its prize's row.
    Ref<Text> starText;
    Ref<Text> moneyText;
    Ref<Text> coinText;
    AudioClip winClip;
    AudioClip loseClip;
    Ref<Text> outcomeText;
    std::string winNote;
    std::string loseNote;

    ResourceSoHandler* _currencies = nullptr;
    ZombieLootCounters _zombieLootCounters;
};

}  // namespace brindle
