#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Event.hpp"
#include "game/foundation/levels/LevelStrategies.hpp"

namespace brindle {

/// A level and the experience gathered towards the next. One that saves loads itself when made and stores
/// every change under its owner's id; any other starts at level 0, for its owner to set or load.
class LevelSystem {
public:
    LevelSystem(std::shared_ptr<const ILevelStrategy> levelStrategy, std::string id, bool save);

    template <class Strategy>
        requires std::is_base_of_v<ILevelStrategy, Strategy>
    LevelSystem(Strategy levelStrategy, std::string id, bool save)
        : LevelSystem(std::make_shared<Strategy>(std::move(levelStrategy)), std::move(id), save) {}

    /// The same curve, id and values, without the subscribers.
    LevelSystem Copy() const;

    // Setting these raises nothing and stores nothing.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    int Experience() const { return _experience; }
    void SetExperience(int experience) { _experience = experience; }

    int GetCurrentLevel() const { return _level; }
    int GetExperience() const { return _experience; }
    bool IsMaxLevel() const { return _levelStrategy->IsMaxLevel(_level); }
    int GetRequiredExperience(int level) const { return _levelStrategy->GetExperienceForNextLevel(level); }
    float GetLevelRatio() const { return RatioOf(static_cast<float>(_experience)); }
    /// The ratio after one more point of experience.
    float GetNextLevelRatio() const { return RatioOf(static_cast<float>(_experience) + 1); }
    float GetMaxLevelRatio() const { return _levelStrategy->GetMaxLevelRatio(_level); }

    void AddExperience(int amount);
    void RemoveExperience(int amount);

    void Load();
    void Save() const;
    /// Back to level 1, which a saving system writes to the device. Raises nothing.
    void ResetData();

    /// Once for each level gained or lost.
    Event<> OnLevelChanged;
    Event<> OnExperienceChanged;

private:
    float RatioOf(float experience) const;
    void FinishChange() const;

    std::shared_ptr<const ILevelStrategy> _levelStrategy;
    std::string _id;
    std::string _levelKey = "levelSystem_level" + _id;
    std::string _experienceKey = "levelSystem_experience" + _id;
    bool _save;
    int _level = 0;
    int _experience = 0;
};

}  // namespace brindle
