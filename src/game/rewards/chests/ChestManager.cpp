/*
 * Grants a chest's rewards and then plays its opening, one tap at a time. OpenChest puts up the
 * visual and resets the screen; each accepted tap brings out one reward, and the tap after the
 * last one shows the grid. The claim button then removes the visual. The open chest and the
 * cooldown decide whether a tap counts.
 */
#include "game/rewards/chests/ChestManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/SaveSystem.hpp"

namespace brindle {
namespace {

constexpr float kRevealCooldownSeconds = 1;
/// Taps meant for what was under the chest when it came, such as a held upgrade button, do not open it.
constexpr float kArrivalCooldownSeconds = 1;
constexpr Vec3 kRevealTileScale{0.75F, 1, 1};

}  // namespace

void ChestManager::ActivateChest(const ChestData& chestData, ChestRewards rewards) {
    Instance->OpenChest(chestData, std::move(rewards));
}

void ChestManager::Describe(Fields& fields) {
    fields.Required("chestVisualParent", chestVisualParent);
    fields.Required("chestUI", chestUI);
}

void ChestManager::Start() {
    chestUI->OnClickUI.Add(this, &ChestManager::OnClickChest);
    chestUI->ClaimButton().OnClick.Add(this, &ChestManager::DestroyChest);
}

void ChestManager::OpenChest(const ChestData& chestData, ChestRewards rewards) {
    // Granting comes before the ceremony, so a player who leaves halfway still has everything. The
    // save is requested after the grants so that it can include them.
    for (const auto& reward : rewards) reward->GiveReward();
    SaveSystem::WriteSoon();

    // The old visual must go before the reference to it is overwritten below, or it would stay on
    // the screen.
    DestroyChest();
    StartCooldown(kArrivalCooldownSeconds);
    _currentChest = Chest{std::move(rewards)};
    _currentChestVisual = &chestData.chestWorldVisualObj.Instantiate(chestVisualParent.Get());
    _currentChestVisual->Play("Introduce");
    chestUI->Show();
    chestUI->SetLightColor(chestData.chestRarity);
    chestUI->TryClearUI();
}

void ChestManager::OnClickChest() {
    if (!_currentChest || _cooldown.IsAlive()) return;
    // With two rewards, the first two taps reveal them and the third shows the grid. An empty
    // chest goes to the grid on its first tap.
    if (_currentChest->currentRewardIndex < _currentChest->TotalRewards()) {
        RevealNextReward();
        return;
    }
    _currentChestVisual->Play("Close");
    chestUI->ShowResult(_currentChest->rewards);
    // The grid is filled from these rewards, so they are dropped only afterwards. From here on,
    // further taps do nothing.
    _currentChest.reset();
}

void ChestManager::RevealNextReward() {
    const int index = _currentChest->currentRewardIndex++;
    _currentChestVisual->Play(index == 0 ? "Open" : "Shake");
    Object& holder = _currentChestVisual->SubItemParent();
    // The tile of the previous reward makes way for the next one.
    holder.DestroyChildren();
    chestUI
        ->SpawnContainerUI_Layered(_currentChest->rewards[index]->GetRewardUIData(), index,
                                   _currentChest->TotalRewards(), holder)
        .SetLocalScale(kRevealTileScale);
    StartCooldown(kRevealCooldownSeconds);
}

void ChestManager::StartCooldown(float seconds) {
    _cooldown = Tween::Delay(*this, seconds);
}

void ChestManager::ResetCooldown() {
    _cooldown.Stop();
}

void ChestManager::DestroyChest() {
    if (_currentChestVisual) _currentChestVisual->Self().Destroy();
}

}  // namespace brindle
