/*
 * Pays the loot of a kill and shows it. GiveStar, GiveCoin and GiveMoney each add to the run's
 * counters, increase the resource at once and then send a pickup whose arrival spawns the label,
 * so a pickup that never arrives costs only its label. Labels are pulled from a pool, given a
 * parent, placed and then started, in that order, because their rise begins from where they were
 * put.
 */
#include "engine/core/Random.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/hunt/loot/LootUI.hpp"
#include "game/hunt/loot/PrizeZombieHunt.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"

namespace brindle {
namespace {

constexpr float kLabelSeconds = 1;
constexpr float kLabelSpacing = 75;
constexpr float kLabelScatter = 10;
constexpr float kFuelLabelHeight = 150;

/// In full, as the amount's own text: a kill's prize is shown as it was paid.
std::string GainText(BigAmount amount) {
    return "+" + amount.ToString();
}

}  // namespace

void ZombieHuntManager::GiveZombieLoot(Vec3 zombieDeathPosition, int totalLevel) {
    // Set before any prize is given, since SpawnPrize3D places the pickup there.
    _currentZombiePos = zombieDeathPosition;
    GiveStar(totalLevel);
    // One roll serves both chances, so a kill never gives a coin and money together. With a
    // coinChance of 0.1 and a moneyChance of 0.3, a roll of 0.05 gives a coin, 0.25 gives money
    // and 0.7 gives neither.
    const float roll = Random::Value();
    if (roll < coinChance) {
        GiveCoin();
    } else if (roll < coinChance + moneyChance) {
        GiveMoney(totalLevel);
    }
}

void ZombieHuntManager::GiveStar(int value) {
    // Whole division, plus one so that a low level still pays: with a levelsPerStar of 5, level 4
    // gives 1 star, level 5 gives 2 and level 12 gives 3.
    const int prize = value / levelsPerStar + 1;
    _zombieLootCounters.starCount += prize;
    _star->Increase(prize);
    SpawnStar3D(ShowLootOnArrival(*_star, prize));
}

void ZombieHuntManager::GiveCoin() {
    ++_zombieLootCounters.coinCount;
    _coin->Increase(1);
    SpawnPrize3D(ResourceType::Coin, ShowLootOnArrival(*_coin, 1));
}

void ZombieHuntManager::GiveMoney(int value) {
    // The natural logarithm lets the prize grow slowly with the level: a sum of 10 gives a factor
    // of about 2.3, and 100 about 4.6. The sum has to be above 1 for the factor to be positive.
    const float factor = std::log(static_cast<float>(value + moneyLevelOffset));
    // Rounded once, before use, so that the counter, the balance and the label all get the same
    // amount.
    const BigAmount prize = (GameFunc::GetAllProductionIncome() * factor).Round();
    _zombieLootCounters.moneyCount += prize;
    _money->Increase(prize);
    SpawnPrize3D(ResourceType::Money, ShowLootOnArrival(*_money, prize));
}

std::function<void()> ZombieHuntManager::ShowLootOnArrival(const ResourceSO& resource,
                                                           BigAmount prize) const {
    // The prize is copied because the giving method has returned by the time the pickup lands. The
    // resource is held by reference and has to outlive the flight.
    return [this, &resource, prize] { SpawnLootUI_InLootArea(resource.ResourceSprite(), GainText(prize)); };
}

// The pickup only shows the prize on its way: it was paid with the kill.
void ZombieHuntManager::SpawnPrize3D(ResourceType index, std::function<void()> onCollectPrize) const {
    // The type's number is the pool's place in the list, so the pools must stand in the order of
    // ResourceType.
    PoolData& pool = _poolManager->PrizeZombieHuntPool().at(static_cast<std::size_t>(index));
    pool.PullAt<PrizeZombieHunt>(_currentZombiePos)
        .Init(*_currentVehicle, *_settingsManager, std::move(onCollectPrize));
}

void ZombieHuntManager::SpawnStar3D(std::function<void()> onCollectPrize) const {
    SpawnPrize3D(ResourceType::Star, std::move(onCollectPrize));
}

// This reward stays out of the run's counters, and without a pickup its label appears at once.
void ZombieHuntManager::GiveStarReward(int amount) {
    _star->Increase(amount);
    SpawnLootUI_InLootArea(_star->ResourceSprite(), GainText(amount));
    GameEvents::OnCollectEffect.Raise(ResourceType::Star, Screen::Size() / 2.0F, kRewardIconCount);
}

LootUI& ZombieHuntManager::SpawnLootUI(Object& parent) const {
    auto& label = _poolManager->LootUIPool().Pull<LootUI>();
    label.Self().SetParent(&parent);
    return label;
}

void ZombieHuntManager::SpawnLootUI_InLootArea(Sprite sprite, std::string_view text) const {
    Object& area = _zombieHuntUI->LootParent();
    LootUI& label = SpawnLootUI(area);
    // The label is already a child and counts itself: alone it stands at -75, and with two others
    // in the area at -225.
    const auto row = static_cast<float>(area.Children().size());
    label.Self().SetLocalPosition({Random::Range(-kLabelScatter, kLabelScatter), -kLabelSpacing * row, 0});
    // The label moves to the interface's own object when it has faded, which lowers the row count
    // again.
    label.SetLootUI(sprite, text, _zombieHuntUI->Self(), kLabelSeconds);
}

void ZombieHuntManager::ShowFuelSpent() const {
    LootUI& label = SpawnLootUI(_zombieHuntUI->Self());
    label.Self().SetPosition(_zombieHuntUI->StartButton().Position() + kUp * kFuelLabelHeight);
    // The fixed text matches the one unit of fuel that StartGame takes just before this call.
    label.SetLootUI(_fuel->ResourceSprite(), "-1", _zombieHuntUI->Self(), kLabelSeconds);
}

}  // namespace brindle
