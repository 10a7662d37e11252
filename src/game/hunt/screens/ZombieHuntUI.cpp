/*
 * Runs the hunt's screen around a scene that is loaded and unloaded beneath it. Show and Hide
 * drive the panel and the scene together; Initialize readies the start button, tabs and inventory,
 * UpdateUI_OnStartGame puts the button and inventory away for a run, and EndRun and ClearRun
 * remove what the run left. The ranger tiles live in one sorted list, rebuilt by SortRangers on
 * card events, from which the equipped and available lists are filtered. Start must run before the
 * inventory first slides, because it records the open position.
 */
#include "game/hunt/screens/ZombieHuntUI.hpp"

#include <tuple>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/hunt/garage/RangerContainerUI.hpp"
#include "game/hunt/garage/VehicleTab.hpp"

namespace brindle {
namespace {

constexpr float kClosedInventoryY = -444;
constexpr float kSlideSeconds = 0.5F;
// One pass takes 0.5 + 0.2 + 0.5 = 1.2 seconds, so thirty last 36 seconds. The count is even, so
// the last backward pass ends at zero alpha.
constexpr int kBlinkCycles = 30;
constexpr float kBlinkFadeSeconds = 0.5F;
constexpr float kBlinkHoldSeconds = 0.2F;
constexpr float kBlinkLowAlpha = 0.2F;

// Compared from left to right and sorted from high to low: an equipped ranger of rank 1 precedes
// an unlocked one of rank 4, which precedes a locked one of rank 5.
auto TileOrder(const RangerContainerUI* tile) {
    const RangerCardDatabase& card = tile->GetRangerCard();
    return std::make_tuple(tile->IsEquipped(), card.IsUnlocked(), static_cast<int>(card.gameRank));
}

}  // namespace

void ZombieHuntUI::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("clearWarningText", clearWarningText);
    fields.Required("endPhaseUI", endPhaseUI);
    fields.Required("introduceAreaUI", introduceAreaUI);
    fields.Optional("warningClip", warningClip);
    fields.Optional("endPhaseClip", endPhaseClip);
    fields.Required("offerFuelButton", offerFuelButton);
    fields.Required("fuelPanel", fuelPanel);
    fields.Required("popups", popups);
    fields.Required("startButton", startButton);
    fields.Required("inventoryArea", inventoryArea);
    fields.Required("garage", garage);
    fields.Required("vehicleTab", vehicleTab);
    fields.Required("rangerTabGroup", rangerTabGroup);
    fields.Required("vehicleTabGroup", vehicleTabGroup);
    fields.Required("vehicleTabButton", vehicleTabButton);
    fields.Required("rangerTabButton", rangerTabButton);
    fields.Required("unselected", unselected);
    fields.Required("selected", selected);
    fields.Required("lootParent", lootParent);
    fields.Required("rangerContainersUI", rangerContainersUI);
    fields.Required("chestObj", chestObj);
}

void ZombieHuntUI::Expose(Operations& operations) {
    PanelView::Expose(operations);
    operations.Add("VehicleStartTapOpen", this, &ZombieHuntUI::VehicleStartTapOpen);
}

void ZombieHuntUI::Start() {
    _initialPosition = inventoryArea->AnchoredPosition();
    offerFuelButton->OnClick.Add(fuelPanel.Get(), &View::Show);
    vehicleTabButton->OnClick.Add(*this, [this] { SelectTab(true); });
    rangerTabButton->OnClick.Add(*this, [this] { SelectTab(false); });
    SortRangers();
    for (const RangerContainerUI* tile : _sortedTiles) {
        RangerCardDatabase& card = tile->GetRangerCard();
        // SortRangers clears the list that the outer loop walks, so none of these events may be
        // raised before the loop is done.
        for (Event<>* change : {&card.OnIsUnlocked, &card.OnUpgraded, &card.OnArrangementRanger}) {
            change->Add(this, &ZombieHuntUI::SortRangers);
        }
    }
}

void ZombieHuntUI::Show() {
    uiPanelManager->OpenPanel();
    _sceneBootstrapper->LoadZombieScene();
}

void ZombieHuntUI::Hide() {
    uiPanelManager->ClosePanel();
    UnloadZombieScene();
}

void ZombieHuntUI::Initialize(const Owner& owner, std::function<void()> action) {
    ActivateStartButton(true);
    AddListenerToStartButton(owner, std::move(action));
    SelectTab(true);
    VehicleStartTapOpen();
    EnableInventory();
}

void ZombieHuntUI::ClearRun() {
    SetClearWarningText(false);
    SetEndPhaseText(false);
    ClearIntroduceAreaText();
    for (const Ref<View>& popup : popups) popup->Hide();
}

// Leaves the area's name, the end-of-phase line and the popups as they are; ClearRun takes those.
void ZombieHuntUI::EndRun() {
    SetClearWarningText(false);
    ActivateStartButton(false);
    SetOfferFuelButtonStatus(false);
}

void ZombieHuntUI::UpdateUI_OnStartGame() {
    SetEndPhaseText(false);
    ActivateStartButton(false);
    DisableInventory();
}

float ZombieHuntUI::WaitingHeight() const {
    // With the name's lower edge at 900 and START's top at 300 this gives 600.
    return (introduceAreaUI.ScreenBox().min.y + StartTop()) / 2;
}

float ZombieHuntUI::StartTop() const {
    return startButton->GetRect().ScreenBox().max.y;
}

void ZombieHuntUI::AddListenerToStartButton(const Owner& owner, std::function<void()> action) const {
    // Initialize runs again for a new scene; without the clearing, a press would also run the
    // actions of earlier ones. It drops every listener of the button, whoever added it.
    startButton->OnClick.Clear();
    startButton->OnClick.Add(owner, std::move(action));
}

void ZombieHuntUI::SetStartButtonInteractable(bool interactable) const {
    startButton->SetInteractable(interactable);
}

void ZombieHuntUI::ActivateStartButton(bool active) const {
    startButton->SetActive(active);
}

void ZombieHuntUI::SetOfferFuelButtonStatus(bool status) const {
    offerFuelButton->SetActive(status);
}

void ZombieHuntUI::SetClearWarningText(bool status) {
    // The old blink has to stop before the alpha is zeroed, or it would go on writing its own.
    // This also makes a repeated call start over from dark.
    _blink.Stop();
    clearWarningText->SetAlpha(0);
    if (!status) return;
    SettingsManager::OnInterfaceSound.Raise(warningClip);
    _blink = Sequence(*this)
                 .Chain(Tween::Alpha(*clearWarningText, 1, kBlinkFadeSeconds))
                 .ChainDelay(kBlinkHoldSeconds)
                 .Chain(Tween::Alpha(*clearWarningText, kBlinkLowAlpha, kBlinkFadeSeconds))
                 .Cycles(kBlinkCycles)
                 .Yoyo();
}

void ZombieHuntUI::SetEndPhaseText(bool status, std::string_view txt) {
    if (!status) return endPhaseUI.Clear();
    SettingsManager::OnInterfaceSound.Raise(endPhaseClip);
    endPhaseUI.Play(txt);
}

void ZombieHuntUI::IntroduceNewAreaText(std::string_view txt) {
    if (!introduceAreaUI.IsVisible()) introduceAreaUI.Play(txt);
}

void ZombieHuntUI::VehicleStartTapOpen() const {
    vehicleTab->InitVehicle();
}

void ZombieHuntUI::SelectTab(bool isVehicleTab) const {
    vehicleTabButton->GetImage()->SetSprite(isVehicleTab ? selected : unselected);
    rangerTabButton->GetImage()->SetSprite(isVehicleTab ? unselected : selected);
    BrindleExtensions::Activate(isVehicleTab ? *vehicleTabGroup : *rangerTabGroup);
    BrindleExtensions::Deactivate(isVehicleTab ? *rangerTabGroup : *vehicleTabGroup);
}

void ZombieHuntUI::SlideInventory(bool isOpen) {
    // Touch is switched at once, while the area needs half a second to arrive.
    garage->SetInteractable(isOpen);
    _slide.Stop();
    _slide = Tween::AnchoredY(*inventoryArea, isOpen ? _initialPosition.y : kClosedInventoryY, kSlideSeconds)
                 .Eased(Ease::OutCubic);
}

void ZombieHuntUI::SortRangers() {
    // Rebuilt from the designer's list each time, so that tiles that tie keep that list's order
    // rather than the previous sort's.
    _sortedTiles.clear();
    for (const Ref<RangerContainerUI>& tile : rangerContainersUI) _sortedTiles.push_back(tile.Get());
    std::stable_sort(_sortedTiles.begin(), _sortedTiles.end(),
                     [](const auto* a, const auto* b) { return TileOrder(a) > TileOrder(b); });
    int place = 0;
    for (const RangerContainerUI* tile : _sortedTiles) tile->Self().SetSiblingIndex(place++);
}

std::vector<RangerContainerUI*> ZombieHuntUI::GetEquippedRangerCards() const {
    std::vector<RangerContainerUI*> tiles = _sortedTiles;
    std::erase_if(tiles, [](const auto* tile) { return !tile->IsEquipped(); });
    return tiles;
}

std::vector<RangerContainerUI*> ZombieHuntUI::GetAvailableRangerCards() const {
    std::vector<RangerContainerUI*> tiles = _sortedTiles;
    std::erase_if(tiles,
                  [](const auto* tile) { return tile->IsEquipped() || !tile->GetRangerCard().IsUnlocked(); });
    return tiles;
}

void ZombieHuntUI::ClearVehicleSlots() const {
    // Walks a copy, so a card event that re-sorts the tiles during the loop cannot upset it.
    for (RangerContainerUI* tile : GetEquippedRangerCards()) tile->UnequipRanger();
}

void ZombieHuntUI::SpawnChest(bool isWin) const {
    const ChestObj& chest = MakeChest();
    if (isWin) return chest.ChestWin();
    chest.ChestFail();
}

// It only hands its rewards to the chest screen, and so need not outlast the frame.
const ChestObj& ZombieHuntUI::MakeChest() const {
    // Already marked for destruction when it is returned, so callers must use it at once and never
    // keep it.
    const ChestObj& chest = chestObj.Instantiate(&Self());
    chest.Self().Destroy();
    return chest;
}

}  // namespace brindle
