/*
 * Shows one card's figures and turns button presses into events on that card. Init stores the
 * card, and Present fills in the fixed parts and subscribes to the card and the star balance for
 * as long as the panel shows it. A press raises Upgrade or Equip on the card; whoever handles an
 * upgrade calls PayForUpgrade here, changes the card and raises OnUpgraded. That event plays the
 * effect and calls SetValues, which each kind of panel implements for its own figures.
 */
#include "game/hunt/garage/CardDetailsPanel.hpp"

#include <fmt/core.h>

#include "engine/motion/ParticleSystem.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/numbers/LevelText.hpp"
#include "game/foundation/numbers/NowAndNext.hpp"
#include "game/hunt/garage/VehicleLevel.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"

namespace brindle {
namespace {

constexpr std::size_t kUpgradeEffects = 4;
constexpr float kIconSwell = 1.15F;
constexpr float kIconSwellSeconds = 0.5F;

/// A figure alone when the upgrade leaves it, or with what the upgrade makes of it.
std::string Figure(int now, int next) {
    // Equal figures such as 40 and 40 give just "40"; 40 and 45 go to NowAndNext as a pair.
    return now == next ? std::to_string(now) : NowAndNext(now, next);
}

/// The record as one more level would leave it; the card itself keeps its own.
RangerCardData RecordOneLevelUp(RangerCardDatabase& card) {
    // SetValues works on the card's own record, so the level is raised there, the result copied
    // and the old record put back. Without the last step, merely showing the panel would leave the
    // card a level higher.
    const RangerCardData record = card.rangerData;
    ++card.rangerData.level;
    card.SetValues();
    const RangerCardData raised = card.rangerData;
    card.rangerData = record;
    return raised;
}

}  // namespace

void CardDetailsPanel::Describe(Fields& fields) {
    PoppingView::Describe(fields);
    fields.Required("nameText", nameText);
    fields.Required("levelText", levelText);
    fields.Required("healthText", healthText);
    fields.Required("upgradeCostText", upgradeCostText);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("equipButton", equipButton);
    fields.Required("icon", icon);
    fields.Required("banner", banner);
    fields.Required("bannerText", bannerText);
    fields.Required("upgradeParticles", upgradeParticles);
    // PlayUpgradeEffect picks a system by rank, up to index 3.
    fields.Expect(upgradeParticles.size() == kUpgradeEffects, "upgradeParticles", "four systems");
}

void CardDetailsPanel::Construct(GameRankDataBase& gameRankDataBase, ResourceSoHandler& resourceSoHandler) {
    _gameRankDataBase = &gameRankDataBase;
    _star = resourceSoHandler.starResourceSo;
}

void CardDetailsPanel::Present(CardDatabase& card, std::string_view name) {
    // Ends the handlers of the card shown before. Without this, a second Present with no Hide
    // between would leave one press raising events on both cards.
    _whilePresenting.End();
    // The star balance decides whether the upgrade button can be pressed, so the panel refreshes
    // when it changes.
    _star->OnValueChanged.Add(_whilePresenting, [this] { SetValues(); });
    card.OnUpgraded.Add(_whilePresenting, [this, &card] {
        PlayUpgradeEffect(card.gameRank);
        SetValues();
    });
    // The handlers keep a reference to the card, so the card must outlive them.
    upgradeButton->OnClick.Add(_whilePresenting, [&card] { card.Upgrade.Raise(); });
    equipButton->OnClick.Add(_whilePresenting, [&card] { card.Equip.Raise(); });

    nameText->SetText(name);
    icon->SetSprite(card.Icon());
    banner->SetSprite(_gameRankDataBase->GetRankBanner(card.gameRank));
    bannerText->SetText(_gameRankDataBase->GetRankName(card.gameRank));
    // Calls the derived panel, which reads its own card pointer; that pointer must be set before
    // Present.
    SetValues();
}

void CardDetailsPanel::Hide() {
    // From here on, changes to the card or the stars no longer reach the hidden panel.
    _whilePresenting.End();
    PoppingView::Hide();
}

void CardDetailsPanel::SetLevelAndCost(int level, BigAmount cost) const {
    levelText->SetText(LevelText(level));
    upgradeCostText->SetText(FormatNumber::Format(cost));
    // Sets the button from the balance alone; a panel with a further condition must apply it after
    // this call.
    upgradeButton->SetInteractable(_star->CanAfford(cost));
}

Vec2 CardDetailsPanel::GetUpgradeButtonPos() const {
    return upgradeButton->GetRect().ScreenBox().Center();
}

bool CardDetailsPanel::PayForUpgrade(BigAmount cost) const {
    // On false nothing has been spent and no effect raised, so the caller must leave the card as
    // it is.
    if (!_star->CanAfford(cost)) return false;
    GameEvents::OnSpendEffect.Raise(ResourceType::Star, GetUpgradeButtonPos());
    _star->Decrease(cost);
    return true;
}

void CardDetailsPanel::PlayUpgradeEffect(GameRank rank) {
    // Ranks 0 and 1 share index 0, rank 2 takes index 1 and rank 4 takes index 3.
    upgradeParticles[std::max(static_cast<int>(rank) - 1, 0)]->Play();
    // An upgrade during a running swell plays the particles but does not start the swell again.
    // The two yoyo cycles below take the icon up and back to its size.
    if (_tween.IsAlive()) return;
    _tween = Tween::Scale(*icon, kIconSwell, kIconSwellSeconds).Eased(Ease::OutBounce).Cycles(2).Yoyo();
}

void RangerDetailsPanel::Describe(Fields& fields) {
    CardDetailsPanel::Describe(fields);
    fields.Required("damageText", damageText);
    fields.Required("incomeText", incomeText);
    fields.Required("skillText", skillText);
    fields.Required("equipText", equipText);
    fields.Required("zombieHuntUI", zombieHuntUI);
}

void RangerDetailsPanel::Init(RangerCardDatabase& rangerCardDatabase, bool isEquipped) {
    _rangerCardDatabase = &rangerCardDatabase;
    Present(rangerCardDatabase, rangerCardDatabase.Name());
    // An equipped ranger can always be taken off, even when the slots are full. An unequipped one
    // needs a free slot, or the button is disabled and reads "Full". This is worked out here and
    // not in SetValues, so it holds until the next Init.
    const bool hasSeat = isEquipped || !zombieHuntUI->SlotFull();
    const std::string_view action = isEquipped ? "Unequip" : "Equip";
    equipButton->SetInteractable(hasSeat);
    equipText->SetText(hasSeat ? action : "Full");
}

void RangerDetailsPanel::SetValues() const {
    // A reference into the live record. RecordOneLevelUp changes that record for a moment but
    // restores it before the figures below are read.
    const RangerCardData& data = _rangerCardDatabase->rangerData;
    SetLevelAndCost(data.level, data.cost);
    // An unlocked ranger's figures show what the upgrade would make of them.
    const RangerCardData next = data.isUnlock ? RecordOneLevelUp(*_rangerCardDatabase) : data;
    // For a locked ranger both records are the same, so each figure stands alone.
    healthText->SetText(Figure(data.health, next.health));
    damageText->SetText(Figure(data.damage, next.damage));
    incomeText->SetText(Figure(data.income, next.income));
    skillText->SetText(Figure(data.skill, next.skill));
}

void VehicleDetailsPanel::Describe(Fields& fields) {
    CardDetailsPanel::Describe(fields);
    fields.Required("armorText", armorText);
    fields.Required("capacityCostText", capacityCostText);
    fields.Required("equipText", equipText);
    fields.Required("selectText", selectText);
    fields.Required("selectedText", selectedText);
    fields.Required("lockedText", lockedText);
}

void VehicleDetailsPanel::Init(VehicleCardDatabase& vehicleCardDatabase, bool isSelected) {
    // Set before Present, which already calls SetValues.
    _vehicleCardDatabase = &vehicleCardDatabase;
    Present(vehicleCardDatabase, vehicleCardDatabase.vehicleName);
    const bool isLocked = !vehicleCardDatabase.IsUnlocked();
    equipButton->SetInteractable(!isSelected && !isLocked);
    // Locked is tested before selected, so a locked vehicle shows the locked text in either case.
    equipText->SetText(isLocked ? lockedText : isSelected ? selectedText : selectText);
}

void VehicleDetailsPanel::SetValues() const {
    const bool isLocked = !_vehicleCardDatabase->IsUnlocked();
    // A locked vehicle shows the record it would have once bought, as its present figures.
    const VehicleCardData data =
        isLocked ? RecordOnceBought(*_vehicleCardDatabase) : _vehicleCardDatabase->vehicleData;
    SetLevelAndCost(data.level, data.cost);
    // Must follow SetLevelAndCost, which would enable the button whenever the stars suffice.
    if (isLocked) upgradeButton->SetInteractable(false);
    // An owned vehicle's figures show what the upgrade would make of them.
    const VehicleCardData next = isLocked ? data : RecordOnceBought(*_vehicleCardDatabase);
    // For a locked vehicle next equals data, so no second figure appears; for an owned one it is
    // the record after one more purchase.
    healthText->SetText(Figure(data.health, next.health));
    armorText->SetText(Figure(data.armor, next.armor));
    capacityCostText->SetText(Figure(data.capacity, next.capacity));
}

}  // namespace brindle
