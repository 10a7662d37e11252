// A production machine's stand rewards, and the slots that they open.

#include "engine/motion/Animator.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/machines/ProductionUpgradeUI.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {
namespace {

/// The first reward is a slot everywhere; the sixth and seventh towns give another with the fifth.
bool IsSlotReward(int position, int town) {
    return position == 0 || (position == 4 && (town == 5 || town == 6));
}

}  // namespace

void ProductionMachine::GiveStandReward(int position) {
    const bool isSlot = IsSlotReward(position, sceneSettings->Level());
    if (isSlot) AddSlot();
    IncreaseIncome(2, ModifierOperation::Multiply, false);
    if (_productionUpgradePanel->IsOpenFor(*this)) {
        _productionUpgradePanel->PrizeInfo(isSlot ? "New Slot\n2x Income" : "2x Income");
    }
}

// The saved count, and not the flags, tells which slot is next: one may still wait in its box.
void ProductionMachine::AddSlot() {
    const int count = UnlockedSlotCount();
    if (count == std::ssize(machineSlots)) return;
    BrindleSave::Save(count + 1, productionAreaId);
    if (!productionMachineData->IsUnlocked()) return;

    MachineSlot& slot = machineSlots[count];
    auto& box = introductionBoxEffect.Instantiate(slot.WorkPoint(), Self().Rotation(), &_servingArea->Self());
    box.OnOpened.Add(*this, [&slot] { slot.isUnlocked = true; });
    box.Init(*slot.Place, IntroductionBoxEffectType::Scale, *_settingsManager);
}

int ProductionMachine::UnlockedSlotCount() const {
    const auto byDesign = std::count_if(machineSlots.begin(), machineSlots.end(),
                                        [](const MachineSlot& slot) { return slot.isUnlocked; });
    const int saved = BrindleSave::Load(productionAreaId, static_cast<int>(byDesign));
    return std::clamp(saved, 0, static_cast<int>(machineSlots.size()));
}

void ProductionMachine::ActivateSlots() {
    for (int index = 0, count = UnlockedSlotCount(); index < count; ++index) {
        machineSlots[index].isUnlocked = true;
        machineSlots[index].Place->SetActive(true);
    }
}

MachineSlot* ProductionMachine::GetAvailableSlot() {
    for (MachineSlot& slot : machineSlots) {
        if (slot.isUnlocked && slot.IsAvailable) return &slot;
    }
    return nullptr;
}

void ProductionMachine::SlotAnimator(MachineSlot& slot, bool isWorking) const {
    slot.animator->SetBool("Run", isWorking);
}

}  // namespace brindle
