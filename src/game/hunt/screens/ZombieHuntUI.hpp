#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Template.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/UIPanelManager.hpp"
#include "game/hunt/screens/Announcement.hpp"
#include "game/rewards/chests/ChestObj.hpp"

namespace brindle {

class RangerContainerUI;
class VehicleTab;

/// The hunt's screen, which stays while the hunt's scene comes and goes under it: showing it loads that scene
/// and hiding it unloads it. Its canvas group follows the scene (see `UIController`), so the two never part.
class ZombieHuntUI final : public PanelView {
public:
    static std::string_view GetProgressSavedTextData() { return "\n<size=100>Progress Saved</size>"; }

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(SceneBootstrapper& sceneBootstrapper) { _sceneBootstrapper = &sceneBootstrapper; }
    void Start() override;
    void Show() override;
    void Hide() override;

    /// Sets the screen up for a scene that has just arrived; `action` is the start button's.
    void Initialize(const Owner& owner, std::function<void()> action);
    /// Takes away all that the scene has put on the screen.
    void ClearRun();
    /// Puts away what belongs to a run in progress, so that nothing of it shows beside the result panel.
    void EndRun();
    void ReloadScene() const { _sceneBootstrapper->ReloadZombieScene(); }
    void UnloadZombieScene() const { _sceneBootstrapper->UnloadZombieScene(); }

    void UpdateUI_OnStartGame();
    Button& StartButton() const { return *startButton; }
    /// The screen's height halfway between the area's name and START, where a waiting vehicle is clear of
    /// both.
    float WaitingHeight() const;
    /// The screen's height of START's top, which stays where it is for a run.
    float StartTop() const;
    void AddListenerToStartButton(const Owner& owner, std::function<void()> action) const;
    void SetStartButtonInteractable(bool interactable) const;
    void ActivateStartButton(bool active) const;
    void SetOfferFuelButtonStatus(bool status) const;
    Object& LootParent() const { return *lootParent; }

    void SetClearWarningText(bool status);
    void SetEndPhaseText(bool status, std::string_view txt = {});
    /// The line of the end of a phase stands over that height on the screen, as far as it may rise.
    void KeepEndPhaseOver(float screenY) { endPhaseUI.KeepOver(screenY); }
    /// Dropped while the last one still shows.
    void IntroduceNewAreaText(std::string_view txt);
    void ClearIntroduceAreaText() { introduceAreaUI.Clear(); }

    void EnableInventory() { SlideInventory(true); }
    void DisableInventory() { SlideInventory(false); }
    /// In the order in which they are shown, as are the two below.
    const std::vector<RangerContainerUI*>& RangerTiles() const { return _sortedTiles; }
    std::vector<RangerContainerUI*> GetEquippedRangerCards() const;
    std::vector<RangerContainerUI*> GetAvailableRangerCards() const;
    void ClearVehicleSlots() const;
    bool SlotFull() const { return _slotFull; }
    void SetSlotFull(bool isFull) { _slotFull = isFull; }

    void SpawnChest(bool isWin) const;
    void SpawnChestHack(ChestRewardType chestRewardType) const { MakeChest().InitHack(chestRewardType); }

private:
    void VehicleStartTapOpen() const;
    void SelectTab(bool isVehicleTab) const;
    void SlideInventory(bool isOpen);
    void SortRangers();
    const ChestObj& MakeChest() const;

    Ref<CanvasGroup> clearWarningText;
    Announcement endPhaseUI;
    Announcement introduceAreaUI;
    AudioClip warningClip;
    AudioClip endPhaseClip;
    Ref<Button> offerFuelButton;
    Ref<View> fuelPanel;
    /// Every popup that belongs to the hunt.
    std::vector<Ref<View>> popups;
    Ref<Button> startButton;
    Ref<Rect> inventoryArea;
    /// What may not be touched once a run has started.
    Ref<CanvasGroup> garage;
    Ref<VehicleTab> vehicleTab;
    Ref<CanvasGroup> rangerTabGroup;
    Ref<CanvasGroup> vehicleTabGroup;
    Ref<Button> vehicleTabButton;
    Ref<Button> rangerTabButton;
    Sprite unselected;
    Sprite selected;
    Ref<Object> lootParent;
    std::vector<Ref<RangerContainerUI>> rangerContainersUI;
    TemplateOf<ChestObj> chestObj;

    SceneBootstrapper* _sceneBootstrapper = nullptr;
    std::vector<RangerContainerUI*> _sortedTiles;
    Vec2 _initialPosition{0};
    Tween _slide;
    Tween _blink;
    bool _slotFull = false;
};

}  // namespace brindle
