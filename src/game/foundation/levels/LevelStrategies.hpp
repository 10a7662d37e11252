#pragma once

#include <utility>
#include <vector>

#include "engine/core/BigAmount.hpp"

namespace brindle {

/// The curve of a level system: what each level needs, and which one is the last.
class ILevelStrategy {
public:
    virtual ~ILevelStrategy() = default;

    virtual int GetExperienceForNextLevel(int level) const = 0;
    virtual bool IsMaxLevel(int /*level*/) const { return false; }
    virtual float GetMaxLevelRatio(int /*level*/) const { return 0; }
};

/// Every level needs the same, without end.
class ConstantLevelStrategy : public ILevelStrategy {
public:
    explicit ConstantLevelStrategy(int requiredExperience) : _requiredExperience(requiredExperience) {}

    int GetExperienceForNextLevel(int) const override { return _requiredExperience; }

private:
    int _requiredExperience;
};

/// Every level needs the same, and the last is the one after `maxLevel`.
class ConstantLevelStrategyIsMax final : public ConstantLevelStrategy {
public:
    ConstantLevelStrategyIsMax(int requiredExperience, int maxLevel)
        : ConstantLevelStrategy(requiredExperience), _maxLevel(maxLevel) {}

    bool IsMaxLevel(int level) const override { return level > _maxLevel; }

private:
    int _maxLevel;
};

/// A level needs base + level x factor + constant.
class FormulaLevelStrategy final : public ILevelStrategy {
public:
    static constexpr int kEndless = -1;

    FormulaLevelStrategy(int baseValue, int factor, int constant, int maxLevel = kEndless)
        : _maxLevel(maxLevel), _base(baseValue), _factor(factor), _constant(constant) {}

    int GetExperienceForNextLevel(int level) const override {
        return (BigAmount(level) * _factor + _base + _constant).ToInt();
    }
    bool IsMaxLevel(int level) const override { return _maxLevel != kEndless && level >= _maxLevel; }
    int GetMaxLevel() const { return _maxLevel; }

private:
    int _maxLevel;
    int _base;
    int _factor;
    int _constant;
};

/// A table of n entries gives the levels 1 to n.
class ExperienceTableLevelStrategy final : public ILevelStrategy {
public:
    explicit ExperienceTableLevelStrategy(std::vector<int> experienceTable)
        : _experienceTable(std::move(experienceTable)) {}

    int GetExperienceForNextLevel(int level) const override {
        return level < 1 || IsMaxLevel(level) ? 0 : _experienceTable[level - 1];
    }
    bool IsMaxLevel(int level) const override { return level >= static_cast<int>(_experienceTable.size()); }

private:
    std::vector<int> _experienceTable;
};

/// A level needs level x multiplier.
class MultiplierLevelStrategy final : public ILevelStrategy {
public:
    MultiplierLevelStrategy(int multiplier, int maxLevel) : _maxLevel(maxLevel), _multiplier(multiplier) {}

    int GetExperienceForNextLevel(int level) const override {
        return (BigAmount(level) * _multiplier).ToInt();
    }
    bool IsMaxLevel(int level) const override { return level >= _maxLevel; }
    float GetMaxLevelRatio(int level) const override {
        return static_cast<float>(level) / static_cast<float>(_maxLevel);
    }

private:
    int _maxLevel;
    int _multiplier;
};

/// A level needs (level + 1) x multiplier, without end.
class VillagerMultiplierLevelStrategy final : public ILevelStrategy {
public:
    explicit VillagerMultiplierLevelStrategy(int multiplier) : _multiplier(multiplier) {}

    int GetExperienceForNextLevel(int level) const override {
        return (BigAmount(level + 1) * _multiplier).ToInt();
    }

private:
    int _multiplier;
};

}  // namespace brindle
