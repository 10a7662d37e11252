/*
 * Keeps a ranger's tile in step with its card and carries out the actions that the details panel
 * asks for. Opening the tile hands the card to the panel, whose buttons raise Upgrade and Equip on
 * it. The tile handles both: it changes the card's record first and then raises the events that
 * tell listeners, itself among them, to read the new state.
 */
#include "game/hunt/garage/RangerContainerUI.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/numbers/LevelText.hpp"

namespace brindle {

void RangerContainerUI::Describe(Fields& fields) {
    fields.Required("rangerCardData", rangerCardData);
    fields.Required("level", level);
    fields.Required("nameText", nameText);
    fields.Required("rankIcon", rankIcon);
    fields.Required("rangerIcon", rangerIcon);
    fields.Required("rangerDetailsPanel", rangerDetailsPanel);
    fields.Required("lockObj", lockObj);
    fields.Required("tickObj", tickObj);
    fields.Required("newObj", newObj);
    fields.Required("redDot", redDot);
}

void RangerContainerUI::Expose(Operations& operations) {
    operations.Add("OpenRangerDetailPanel", this, &RangerContainerUI::OpenRangerDetailPanel);
}

void RangerContainerUI::Construct(GameRankDataBase& gameRankDataBase, ResourceSoHandler& resourceSoHandler) {
    _gameRankDataBase = &gameRankDataBase;
    _star = resourceSoHandler.starResourceSo;
}

void RangerContainerUI::OnEnable() {
    // The listeners need _star, so Construct has to run before the tile is enabled.
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &RangerContainerUI::Refresh);
    ListenWhileEnabled(_star->OnValueChanged, &RangerContainerUI::Refresh);
    ListenWhileEnabled(rangerCardData->OnIsUnlocked, &RangerContainerUI::Refresh);
    ListenWhileEnabled(rangerCardData->OnUpgraded, &RangerContainerUI::Refresh);
    ListenWhileEnabled(rangerCardData->OnArrangementRanger, &RangerContainerUI::Refresh);
}

void RangerContainerUI::Start() {
    nameText->SetText(rangerCardData->Name());
    rangerIcon->SetSprite(rangerCardData->Icon());
    rankIcon->SetSprite(_gameRankDataBase->GetRankBg(rangerCardData->gameRank));
    // Added once in Start, apart from the listeners that OnEnable sets up.
    rangerCardData->Upgrade.Add(this, &RangerContainerUI::Upgrade);
    rangerCardData->Equip.Add(this, &RangerContainerUI::ToggleEquip);
    // The figures must be worked out before Refresh, which compares the cost with the star
    // balance.
    rangerCardData->SetValues();
    Refresh();
}

void RangerContainerUI::Refresh() const {
    const RangerCardData& data = rangerCardData->rangerData;
    level->SetText(LevelText(data.level));
    lockObj->SetActive(!data.isUnlock);
    tickObj->SetActive(data.isEquipped);
    newObj->SetActive(data.isUnlock && data.isNew);
    // The dot marks an upgrade that can be paid for now; a locked ranger shows none, however many
    // stars there are.
    redDot->SetActive(data.isUnlock && _star->CanAfford(data.cost));
}

void RangerContainerUI::OpenRangerDetailPanel() {
    // A press on a locked ranger does nothing, and its new mark stays.
    if (!rangerCardData->IsUnlocked()) return;
    rangerCardData->SetNew();
    Refresh();
    rangerDetailsPanel->Init(*rangerCardData, IsEquipped());
    rangerDetailsPanel->Show();
}

void RangerContainerUI::Upgrade() {
    // Payment comes first, so too few stars leave the level unchanged.
    if (!rangerDetailsPanel->PayForUpgrade(rangerCardData->rangerData.cost)) return;
    ++rangerCardData->rangerData.level;
    // The figures follow the new level before the event is raised, because the panel and the tile
    // read them in their handlers.
    rangerCardData->SetValues();
    rangerCardData->OnUpgraded.Raise();
}

void RangerContainerUI::ToggleEquip() {
    if (IsEquipped()) {
        UnequipRanger();
        Log::Info("Unequip attempt..");
    } else {
        EquipRanger();
    }
    // The panel's button text was chosen when it opened and would be out of date after the change.
    rangerDetailsPanel->Hide();
}

void RangerContainerUI::EquipRanger() {
    // The flag is set before the events so that their handlers see the ranger as equipped.
    rangerCardData->rangerData.isEquipped = true;
    rangerCardData->OnEquipRequest.Raise(rangerCardData->rangerObj);
    rangerCardData->OnArrangementRanger.Raise();
}

void RangerContainerUI::UnequipRanger() {
    rangerCardData->rangerData.isEquipped = false;
    // Taking a ranger off names it, whereas equipping passes its object.
    rangerCardData->OnUnequipRequest.Raise(rangerCardData->Name());
    rangerCardData->OnArrangementRanger.Raise();
}

}  // namespace brindle
