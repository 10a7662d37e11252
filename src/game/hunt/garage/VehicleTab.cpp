/*
 * Keeps two indices into one list of vehicle cards: _count is the card on view,
 * _selectCountVehicle the one in use. Paging moves only the first; equipping copies it to the
 * second, saves it and raises the spawn event. Paging, buying, upgrading and a change of the star
 * or gem value all end in SetContainer, which redraws the tab from the card on view. Construct has
 * to run before OnEnable, which reads both resources.
 */
#include "game/hunt/garage/VehicleTab.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/hunt/areas/ZombieHuntProgress.hpp"
#include "game/hunt/garage/VehicleLevel.hpp"
#include "game/hunt/run/SavedIndex.hpp"

namespace brindle {
namespace {

constexpr std::string_view kSelectedVehicleKey = "SelectCountVehicle";
constexpr float kSpawnDelaySeconds = 0.1F;

}  // namespace

void VehicleTab::Describe(Fields& fields) {
    fields.Required("vehicleContainerDatabases", vehicleContainerDatabases);
    // An empty list would give the clamp in TurnTo an upper bound of -1, below its lower bound of
    // 0, and leave Shown() without a card.
    fields.Expect(!vehicleContainerDatabases.empty(), "vehicleContainerDatabases", "at least one vehicle");
    fields.Required("vehicleName", vehicleName);
    fields.Required("vehicleImage", vehicleImage);
    fields.Required("openVehicleDetailsPanelBtn", openVehicleDetailsPanelBtn);
    fields.Required("lockedDetailsButton", lockedDetailsButton);
    fields.Required("vehicleDetailsPanel", vehicleDetailsPanel);
    fields.Required("lockObj", lockObj);
    fields.Required("newObj", newObj);
    fields.Required("tickObj", tickObj);
    fields.Required("redDot", redDot);
    fields.Required("buyButton", buyButton);
    fields.Required("buyCostText", buyCostText);
    fields.Required("selectUp", selectUp);
    fields.Required("unSelectUp", unSelectUp);
    fields.Required("zombieHuntProgress", zombieHuntProgress);
}

void VehicleTab::Expose(Operations& operations) {
    operations.Add("Increase", this, &VehicleTab::Increase);
    operations.Add("Decrease", this, &VehicleTab::Decrease);
    operations.Add("UnlockVehicle", this, &VehicleTab::UnlockVehicle);
}

void VehicleTab::Construct(ResourceSoHandler& resourceSoHandler) {
    _star = resourceSoHandler.starResourceSo;
    _gem = resourceSoHandler.gemResourceSo;
}

void VehicleTab::OnEnable() {
    ListenWhileEnabled(_star->OnValueChanged, &VehicleTab::SetContainer);
    ListenWhileEnabled(_gem->OnValueChanged, &VehicleTab::SetContainer);
    // Ends the wait begun in InitVehicle, so that no vehicle is spawned for a hunt that has been
    // unloaded.
    SceneBootstrapper::OnZombieHuntUnLoaded.Add(WhileEnabled(), [this] { StopAllRoutines(); });
}

void VehicleTab::Start() {
    openVehicleDetailsPanelBtn->OnClick.Add(this, &VehicleTab::OpenRangerDetailPanel);
    lockedDetailsButton->OnClick.Add(this, &VehicleTab::OpenRangerDetailPanel);
    for (VehicleCardDatabase* card : vehicleContainerDatabases) {
        card->SetCost();
        card->SetHealth();
        // Whichever card raises these events, the handlers act on the card on view.
        card->Upgrade.Add(this, &VehicleTab::Upgrade);
        card->Equip.Add(this, &VehicleTab::SetEquip);
    }
}

void VehicleTab::InitVehicle() {
    _selectCountVehicle = LoadSavedIndex(kSelectedVehicleKey, vehicleContainerDatabases.size());
    // The index is within the list by now, but may still name a locked vehicle. The fallback is
    // not written back: only SetEquip saves the key.
    if (!vehicleContainerDatabases[_selectCountVehicle]->IsUnlocked()) {
        Log::Warning("The saved {} names a locked vehicle: using the first.", kSelectedVehicleKey);
        _selectCountVehicle = 0;
    }
    TurnTo(_selectCountVehicle);
    // The selection is read when the delay ends, not now, so a vehicle equipped in between is the
    // one spawned.
    BrindleExtensions::DelayRoutine(*this, kSpawnDelaySeconds, [this] { SpawnSelected(); });
}

void VehicleTab::TurnTo(int index) {
    // The ends do not wrap: with three vehicles, Increase on index 2 asks for 3 and stays on 2,
    // and Decrease on 0 asks for -1 and stays on 0.
    _count = std::clamp(index, 0, static_cast<int>(vehicleContainerDatabases.size()) - 1);
    SetContainer();
}

void VehicleTab::SetContainer() const {
    const VehicleCardDatabase& card = Shown();
    const VehicleCardData& data = card.vehicleData;
    const bool isSelected = _count == _selectCountVehicle;
    vehicleName->SetText(card.vehicleName);
    vehicleImage->SetSprite(card.Icon());
    // The dot tells that an upgrade can be paid in stars. A locked vehicle never shows it, since
    // its price is in gems.
    redDot->SetActive(data.isUnlock && _star->CanAfford(data.cost));
    newObj->SetActive(data.isUnlock && data.isNew);
    lockObj->SetActive(!data.isUnlock);
    tickObj->SetActive(isSelected);
    buyButton->SetActive(!data.isUnlock);
    buyButton->SetInteractable(_gem->CanAfford(card.buyCost));
    buyCostText->SetText(std::to_string(card.buyCost));
    openVehicleDetailsPanelBtn->SetActive(data.isUnlock);
    lockedDetailsButton->SetActive(!data.isUnlock);
    openVehicleDetailsPanelBtn->GetImage()->SetSprite(isSelected ? selectUp : unSelectUp);
}

void VehicleTab::OpenRangerDetailPanel() {
    // Comes before the redraw, so that the badge is drawn from the record as SetNew leaves it. A
    // locked card is only looked at and its record stays as it was.
    if (Shown().IsUnlocked()) Shown().SetNew();
    SetContainer();
    vehicleDetailsPanel->Init(Shown(), _count == _selectCountVehicle);
    vehicleDetailsPanel->Show();
}

void VehicleTab::Upgrade() {
    // The payment stands last because && stops at the first false: a locked vehicle is never
    // charged, and the level rises only once the payment has succeeded.
    if (Shown().IsUnlocked() && vehicleDetailsPanel->PayForUpgrade(Shown().vehicleData.cost)) DoUpgrade();
}

void VehicleTab::DoUpgrade() {
    VehicleCardDatabase& card = Shown();
    RaiseVehicleLevel(card);
    // Raised after the level, cost, health and armor are set, so that listeners read the new
    // values.
    card.OnUpgraded.Raise();
    SetContainer();
}

void VehicleTab::UnlockVehicle() {
    // The redraw already hides or disables the button in these cases, but the method is also
    // exposed as an operation, so it checks for itself before taking gems.
    if (Shown().IsUnlocked() || !_gem->CanAfford(Shown().buyCost)) return;
    _gem->Decrease(Shown().buyCost);
    Shown().SetUnlock();
    GameEvents::OnSpendEffect.Raise(ResourceType::Gem, buyButton->GetRect().ScreenBox().Center());
    // Buying brings the first level by the same path as an upgrade, without a payment in stars: a
    // record at level 0 leaves here at level 1.
    DoUpgrade();
}

void VehicleTab::SetEquip() {
    if (!Shown().IsUnlocked()) return;
    vehicleDetailsPanel->Hide();
    // Equipping the vehicle already in use only closes the panel; it is neither saved nor spawned
    // again.
    if (_count == _selectCountVehicle) return;
    _selectCountVehicle = _count;
    BrindleSave::Save(_selectCountVehicle, kSelectedVehicleKey);
    SpawnSelected();
    SetContainer();
}

void VehicleTab::SpawnSelected() const {
    // Goes by the selection, not by the card on view, so paging during the spawn delay does not
    // change the vehicle that appears.
    const VehicleCardDatabase& card = *vehicleContainerDatabases[_selectCountVehicle];
    zombieHuntProgress->SetProgressImage(card.Icon());
    GameEvents::OnSpawnVehicle.Raise(card.vehicleObj);
}

}  // namespace brindle
