#pragma once

#include <optional>

#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/levels/LevelSystem.hpp"
#include "game/foundation/stats/Stat.hpp"
#include "game/foundation/views/Notification.hpp"
#include "game/settlement/machines/MachineSlot.hpp"
#include "game/settlement/machines/ProductionMachineData.hpp"

namespace brindle {

class IViewController;
class IntroductionBoxEffect;
class LevelProgress;
class OfflinePanel;
class ProductionUpgradeUI;
class QuestCounterSo;
class ResourceSO;
class SceneSettingsSO;
class ServingArea;
class SettingsManager;
class UnlockWorldUI;
class WorkEffect;
struct ResourceSoHandler;

/// Makes one kind of goods. The player unlocks it and buys it a level at a time; some levels bring a prize.
/// Its prices and flags are saved in its data asset, its level and its number of slots beside that.
class ProductionMachine : public Component, public ISelectable, public INotificationSender {
public:
    Event<> OnUnlock;
    /// After an upgrade through the panel, bought or free.
    Event<> OnUpgrade;

    void Describe(Fields& fields) override;
    void Construct(ServingArea& servingArea, IViewController& viewController,
                   ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager);
    void Start() override;
    void OnDisable() override { OnDeselect(); }

    bool CanToggle() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override;

    ProductionMachineData& GetProductionMachineData() const { return *productionMachineData; }
    MachineUpgradeData& GetMachineUpgradeData() const { return productionMachineData->UpgradeData(); }
    /// Its place in the town's list, from which its prices follow.
    int GetProductionIndex() const;
    int Level() const { return _levelSystem->Level(); }
    /// The levels that pay a gem, after a first one below level 1. The last is the top level.
    const std::vector<int>& Milestones() const { return levels; }
    bool IsPastNextToLastMilestone() const { return Level() > levels[levels.size() - 2]; }
    int LevelsLeft() const { return std::max(levels.back() - Level(), 0); }
    /// The town's last machine, and close to its top level.
    bool IsLast() const;

    /// Does nothing unless the money covers the price.
    void Unlock();
    /// The caller has made sure of the money.
    void Upgrade(bool isSpend);
    /// An offer from the upgrade panel also counts as a level.
    void IncreaseIncome(BigAmount value, ModifierOperation operation, bool isUpgradePanel);
    void DecreaseSpeed(float value, ModifierOperation operation);
    void ResetData();

    const std::vector<MachineSlot>& Slots() const { return machineSlots; }
    /// The first that is open and free, or null.
    MachineSlot* GetAvailableSlot();
    /// Sets the slot's own parts moving while a server works there.
    void SlotAnimator(MachineSlot& slot, bool isWorking) const;
    void PlayWorkEffect(Object& target) const;
    void StopWorkEffect() const;

protected:
    virtual void OnLevelUp();

private:
    void OpenMachine();
    void CloseMachine() const { model->SetActive(false); }
    void InitCost() const;
    void UpgradeCost() const;
    void GainLevel();
    void ControlRedDot();

    // In MachinePrizes.cpp.
    void GiveStandReward(int position);
    void AddSlot();
    void ActivateSlots();
    int UnlockedSlotCount() const;

    ProductionMachineData* productionMachineData = nullptr;
    SceneSettingsSO* sceneSettings = nullptr;
    Ref<Object> model;
    TemplateOf<IntroductionBoxEffect> introductionBoxEffect;
    std::vector<MachineSlot> machineSlots;
    QuestCounterSo* questCounter = nullptr;
    QuestCounterSo* lastQuestCounter = nullptr;
    /// A level's position in this list chooses its prize.
    std::vector<int> standRewardsByLevel;
    /// The save key of the number of slots.
    std::string productionAreaId;
    std::vector<int> levels{0, 10, 25, 50, 75};
    /// The town's last machine past its next-to-last milestone is on its last stretch this near the top.
    int lastStretchLevels = 0;

    std::optional<LevelSystem> _levelSystem;
    Ref<WorkEffect> _workEffect;
    Ref<ServingArea> _servingArea;
    Ref<SettingsManager> _settingsManager;
    Ref<ProductionUpgradeUI> _productionUpgradePanel;
    Ref<UnlockWorldUI> _unlockPanel;
    Ref<LevelProgress> _levelProgress;
    Ref<OfflinePanel> _offlinePanel;
    ResourceSO* _money = nullptr;
};

/// A machine that reports its levels in the log.
class HamburgerProductionMachine final : public ProductionMachine {
    void OnLevelUp() override;
};

}  // namespace brindle
