#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "game/foundation/currencies/ResourceType.hpp"

namespace brindle {

class Template;
class Workshop;

/// Where components that do not know each other tell what happened.
struct GameEvents {
    /// Icons fly from a screen point to the currency's counter; the number is how many.
    static inline Event<ResourceType, Vec2, int> OnCollectEffect;
    /// Something was paid at a screen point.
    static inline Event<ResourceType, Vec2> OnSpendEffect;

    static inline Event<> OnGateOpen;
    /// A newcomer knocks.
    static inline Event<> OnHasGateSomeone;
    /// The player tapped a town zombie at this world position.
    static inline Event<Vec3> OnFireTower;

    /// With the world position of the workshop's model.
    static inline Event<Vec3> OnOpenWorkshopPanel;
    static inline Event<> OnCloseWorkshopPanel;
    static inline Event<Workshop&> OnUnlockWorkshop;
    static inline Event<Workshop&> OnRemoveWorkshop;

    // The villagers' upgrades, each with its new level.
    static inline Event<int> OnLootLevelUp;
    static inline Event<int> OnSpeedLevelUp;
    static inline Event<int> OnTipLevelUp;

    /// Whether the player may move to the next town may have changed.
    static inline Event<> OnLevelUpControl;

    static inline Event<const Template&> OnSpawnVehicle;
    static inline Event<> OnVehicleStart;
    static inline Event<> OnVehicleStop;
    /// The crash has played to its end.
    static inline Event<> OnVehicleDie;

    // Debug actions.
    static inline Event<> OnSpawnHouseHack;
    static inline Event<> OnAllUpgradeHack;
};

/// How many icons fly for most rewards.
inline constexpr int kRewardIconCount = 15;

}  // namespace brindle
