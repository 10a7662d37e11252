/*
 * Keeps experience relative to the current level and lets the strategy say what each level costs.
 * Adding carries a surplus up through as many levels as it pays for, and removing borrows back
 * down. Both raise the level event inside their loop, then finish with one experience event and,
 * if the system saves, one store.
 */
#include "game/foundation/levels/LevelSystem.hpp"

#include "engine/core/Log.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

/// Far beyond play. It keeps a damaged save, or a curve that asks for nothing, from overflowing or hanging.
constexpr int kHighestCount = 1'000'000;

int LoadCount(const std::string& key, int lowest) {
    const int count = BrindleSave::Load(key, lowest);
    if (count >= lowest && count <= kHighestCount) return count;
    Log::Warning("The saved value of \"{}\" is out of range; its default is used.", key);
    return lowest;
}

}  // namespace

LevelSystem::LevelSystem(std::shared_ptr<const ILevelStrategy> levelStrategy, std::string id, bool save)
    : _levelStrategy(std::move(levelStrategy)), _id(std::move(id)), _save(save) {
    if (_save) Load();
}

LevelSystem LevelSystem::Copy() const {
    LevelSystem copy = *this;
    // Without this, changes to the copy would also reach those who subscribed to the original.
    copy.OnLevelChanged.Clear();
    copy.OnExperienceChanged.Clear();
    return copy;
}

void LevelSystem::AddExperience(int amount) {
    if (IsMaxLevel()) return;
    // The sum is not made in int, where a large reward could overflow.
    _experience = (BigAmount(_experience) + amount).ToInt();
    // At 100 a level, level 1 with 50 experience and 230 more holds 280, which pays for two levels
    // and leaves level 3 with 80.
    while (!IsMaxLevel() && _level < kHighestCount && _experience >= GetRequiredExperience(_level)) {
        _experience -= GetRequiredExperience(_level);
        ++_level;
        OnLevelChanged.Raise();
    }
    FinishChange();
}

void LevelSystem::RemoveExperience(int amount) {
    if (amount < 1 || (_level <= 1 && _experience <= 0)) return;
    _experience -= amount;
    while (_level > 1 && _experience < 0) {
        // The level drops first because the debt is paid from the lower level's cost: at 100 a
        // level, level 3 with 20 less 50 becomes level 2 with 70.
        --_level;
        _experience += GetRequiredExperience(_level);
        OnLevelChanged.Raise();
    }
    // There is nothing to borrow from below level 1, so any debt left is dropped.
    _experience = std::max(_experience, 0);
    FinishChange();
}

void LevelSystem::FinishChange() const {
    OnExperienceChanged.Raise();
    if (_save) Save();
}

float LevelSystem::RatioOf(float experience) const {
    const int required = GetRequiredExperience(_level);
    // The last level, or one that costs nothing, counts as full, which also avoids dividing by
    // zero.
    return IsMaxLevel() || required <= 0 ? 1 : experience / static_cast<float>(required);
}

void LevelSystem::Load() {
    _level = LoadCount(_levelKey, 1);
    _experience = LoadCount(_experienceKey, 0);
}

void LevelSystem::Save() const {
    BrindleSave::Save(_level, _levelKey);
    BrindleSave::Save(_experience, _experienceKey);
}

void LevelSystem::ResetData() {
    _level = 1;
    _experience = 0;
    if (!_save) return;
    Save();
    SaveSystem::Save();
}

}  // namespace brindle
