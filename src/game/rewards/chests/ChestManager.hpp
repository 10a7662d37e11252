#pragma once

#include <optional>

#include "game/foundation/helpers/SingleInstance.hpp"
#include "game/rewards/chests/ChestRewardUI.hpp"

namespace brindle {

/// A chest that is being opened, and how much of it has been shown.
struct Chest {
    ChestRewards rewards;
    int currentRewardIndex = 0;

    int TotalRewards() const { return static_cast<int>(rewards.size()); }
};

/// The one way in which a chest is given. The rewards are granted at once; the ceremony only shows them.
class ChestManager final : public SingleInstance<ChestManager> {
public:
    /// Takes the place of a chest that is still on the screen.
    static void ActivateChest(const ChestData& chestData, ChestRewards rewards);

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void OpenChest(const ChestData& chestData, ChestRewards rewards);
    void OnClickChest();
    void RevealNextReward();
    /// Taps on the chest wait this long before the next reward comes out.
    void StartCooldown(float seconds);
    void ResetCooldown();
    void DestroyChest();

    Ref<Object> chestVisualParent;
    Ref<ChestRewardUI> chestUI;

    Ref<ChestWorldVisual> _currentChestVisual;
    /// None once the grid is shown.
    std::optional<Chest> _currentChest;
    Tween _cooldown;
};

}  // namespace brindle
