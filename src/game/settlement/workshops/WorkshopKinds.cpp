/*
 * Gives the kinds of workshop their standing places, worker poses and bonuses. OnWorkLevelUp runs
 * when a work level is earned and once at the purchase; its overrides call the base version and
 * then raise a level in villagerUpgradeSo, spawn a villager or pay fuel. Where a kind has a bonus
 * text, GetUpgradeValue and IsBonusDone read that same target, so the panel follows the bonus
 * itself and not the workshop's own work level.
 */
#include "game/settlement/workshops/WorkshopKinds.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/NowAndNext.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"

namespace brindle {
namespace {

constexpr float kDegreesBetweenVillagers = 30;

void RaiseIncomeLevel(VillagerUpgradeSo& upgrades) {
    upgrades.SetLevelOfDevelopment(upgrades.LevelOfDevelopment() + 1);
    GameEvents::OnLootLevelUp.Raise(upgrades.LevelOfDevelopment());
}

}  // namespace

void CircleWorkshop::Describe(Fields& fields) {
    Workshop::Describe(fields);
    fields.Required("targetVillagerMovePoses", targetVillagerMovePoses);
    fields.Required("radiusCircle", radiusCircle);
    // GetDoor and TargetOf both need an entry: min_element on an empty list returns its end, which
    // must not be dereferenced.
    fields.Expect(!targetVillagerMovePoses.empty(), "targetVillagerMovePoses", "at least one");
}

// Each call moves on by 30 degrees, so ask once per villager. With radius 1 the first offset is
// (1, 0, 0), the second about (0.87, 0, 0.5), and after 330 the angle wraps to 0. All spots share
// the one angle, while the spot is picked at random.
Vec3 CircleWorkshop::GetDoor() {
    const float angle = glm::radians(_currentAngle);
    _currentAngle = std::fmod(_currentAngle + kDegreesBetweenVillagers, 360.0F);
    return Random::Pick(targetVillagerMovePoses)->Position() +
           radiusCircle * Vec3(std::cos(angle), 0, std::sin(angle));
}

// Takes the nearest spot, as GetDoor does not record its choice. For a villager on the circle this
// is the same spot if the spots lie more than two radii apart; on a tie the earlier entry wins.
const Object& CircleWorkshop::TargetOf(const Component& villager) const {
    const auto isNearer = [from = villager.Position()](const Ref<Object>& a, const Ref<Object>& b) {
        return glm::distance(a->Position(), from) < glm::distance(b->Position(), from);
    };
    return **std::min_element(targetVillagerMovePoses.begin(), targetVillagerMovePoses.end(), isNearer);
}

void BarWorkShop::VillagerEnterWorkShop(VillagerWorkshopAnim& pose) {
    pose.InitBar(TargetOf(pose));
}

void BarWorkShop::OnWorkLevelUp() {
    Workshop::OnWorkLevelUp();
    villagerUpgradeSo->SetTipLevelOfDevelopment(villagerUpgradeSo->TipLevelOfDevelopment() + 1);
    GameEvents::OnTipLevelUp.Raise(villagerUpgradeSo->TipLevelOfDevelopment());
}

// Init asks for this before it looks at IsBonusDone, so level + 1 is looked up even at the top
// level.
std::string BarWorkShop::GetUpgradeValue() const {
    const int level = villagerUpgradeSo->TipLevelOfDevelopment();
    return NowAndNext(villagerUpgradeSo->GetVillagerUpgradeTipHandler(level).tipPercentage,
                      villagerUpgradeSo->GetVillagerUpgradeTipHandler(level + 1).tipPercentage);
}

bool BarWorkShop::IsBonusDone() const {
    return villagerUpgradeSo->IsDoneTipUpgrade();
}

void GymWorkshop::VillagerEnterWorkShop(VillagerWorkshopAnim& pose) {
    pose.InitGym(TargetOf(pose));
}

void GymWorkshop::OnWorkLevelUp() {
    Workshop::OnWorkLevelUp();
    villagerUpgradeSo->SetSpeedLevelOfDevelopment(villagerUpgradeSo->SpeedLevelOfDevelopment() + 1);
    GameEvents::OnSpeedLevelUp.Raise(villagerUpgradeSo->SpeedLevelOfDevelopment());
}

std::string GymWorkshop::GetUpgradeValue() const {
    const int level = villagerUpgradeSo->SpeedLevelOfDevelopment();
    return NowAndNext(villagerUpgradeSo->GetVillagerUpgradeSpeedHandler(level).speed,
                      villagerUpgradeSo->GetVillagerUpgradeSpeedHandler(level + 1).speed);
}

bool GymWorkshop::IsBonusDone() const {
    return villagerUpgradeSo->IsDoneSpeedUpgrade();
}

void LootWorkshop::Describe(Fields& fields) {
    Workshop::Describe(fields);
    fields.Required("targetVillagerMovePoses", targetVillagerMovePoses);
    fields.Required("targetArea", targetArea);
}

// Draws points from a cube until one lies inside the unit sphere, then uses only x, so villagers
// line up within 1 unit of the spot, more often near its middle. (0.9, 0.9, 0) has length 1.27 and
// is drawn again; (0.5, 0.2, -0.3) has 0.62 and shifts the spot by 0.5.
Vec3 LootWorkshop::GetDoor() {
    Vec3 inSphere;
    do {
        inSphere = {Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)};
    } while (glm::length(inSphere) > 1);
    return targetVillagerMovePoses->Position() + kRight * inSphere.x;
}

void LootWorkshop::VillagerEnterWorkShop(VillagerWorkshopAnim& pose) {
    pose.InitLoot(*targetArea);
}

void LootWorkshop::OnWorkLevelUp() {
    Workshop::OnWorkLevelUp();
    RaiseIncomeLevel(*villagerUpgradeSo);
}

std::string LootWorkshop::GetUpgradeValue() const {
    const int level = villagerUpgradeSo->LevelOfDevelopment();
    return NowAndNext(villagerUpgradeSo->GetVillagerUpgradeHandler(level).incomeMultiplier,
                      villagerUpgradeSo->GetVillagerUpgradeHandler(level + 1).incomeMultiplier);
}

bool LootWorkshop::IsBonusDone() const {
    return villagerUpgradeSo->IsDoneUpgrade();
}

bool RadioWorkshop::CallNewcomer() const {
    if (_villagerArea->IsVillagerLimit()) {
        Log::Warning("Limit");
        return false;
    }
    _villagerArea->SpawnHuman(/*isNewcomer=*/true);
    return true;
}

std::string RadioWorkshop::GetUpgradeValue() const {
    return NowAndNext(_villagerArea->GetVillagerCount(), _villagerArea->GetVillagerCount() + 1);
}

// At the limit this makes IsFinished true for the tower, while the front radio goes on to its top
// work level because of HasWorkBeyondBonus.
bool RadioWorkshop::IsBonusDone() const {
    return _villagerArea->IsVillagerLimit();
}

void RadioTowerWorkshop::Describe(Fields& fields) {
    RadioWorkshop::Describe(fields);
    fields.Required("tutorialInfo", tutorialInfo);
}

void RadioTowerWorkshop::VillagerEnterWorkShop(VillagerWorkshopAnim& pose) {
    pose.InitRadio(TargetOf(pose));
}

void RadioTowerWorkshop::OnWorkLevelUp() {
    Workshop::OnWorkLevelUp();
    CallNewcomer();
}

void RadioTowerWorkshop::PlayEffect() const {
    if (!_villagerArea->IsVillagerLimit()) Workshop::PlayEffect();
}

// Replaces the base version: the look stays as it is and OnUnlockWorkshop is not raised.
void RadioTowerWorkshop::Unlock() {
    AutoWork();
    auto& collider = Self().Get<Collider>();
    collider.SetEnabled(tutorialInfo->CompletedTutorial());
    // The capture refers to the component and not to a local, so it stays valid after this call
    // for as long as the collider exists.
    tutorialInfo->OnCompletedQuest.Add(collider, [&collider] { collider.SetEnabled(true); });
}

void FrontRadioWorkshop::VillagerEnterWorkShop(VillagerWorkshopAnim& pose) {
    pose.InitFrontRadioWorkshop();
}

void FrontRadioWorkshop::OnWorkLevelUp() {
    // Its crew works on at the limit, but a level then brings nobody, so it shows no newcomer's popup.
    if (_villagerArea->IsVillagerLimit()) {
        // At the limit this only logs the warning.
        CallNewcomer();
        return;
    }
    Workshop::OnWorkLevelUp();
    if (CallNewcomer()) RaiseIncomeLevel(*villagerUpgradeSo);
}

void FuelWorkshop::Describe(Fields& fields) {
    Workshop::Describe(fields);
    fields.Required("fuel", fuel);
}

// This kind has no bonus text and no bonus limit, so only the top work level finishes it. The
// purchase pays one fuel too.
void FuelWorkshop::OnWorkLevelUp() {
    Workshop::OnWorkLevelUp();
    fuel->Increase(1);
}

void LootWorkshopShootParticle::Describe(Fields& fields) {
    fields.Required("shootParticle", shootParticle);
}

void LootWorkshopShootParticle::Expose(Operations& operations) {
    operations.Add("Play", this, &LootWorkshopShootParticle::Play);
}

void LootWorkshopShootParticle::Play() const {
    shootParticle->Play();
}

}  // namespace brindle
