#pragma once

#include "engine/core/BigAmount.hpp"
#include "game/progression/quests/Quest.hpp"

namespace brindle {

class QuestCounterSo;
class ResourceSO;

/// The running step of a quest: a goal, and saved progress towards it. It ends when it is claimed.
class QuestStep : public Component {
public:
    Event<> OnCurrentChanged;

    void Describe(Fields& fields) override;
    void Initialize(const QuestInfoSO& info) { _questInfo = &info; }
    void Start() override;

    const QuestInfoSO& QuestInfo() const { return *_questInfo; }
    const std::string& Description() const { return questDescription; }
    BigAmount Current() const { return _current; }
    BigAmount Total() const { return total; }
    void SetTotal(BigAmount value) { total = value; }
    float Ratio() const { return (_current / total).ToFloat(); }
    /// The goal is reached, and the step waits to be claimed.
    bool IsFinished() const { return _isFinished; }

    /// The claim.
    void FinishQuestStep();

protected:
    /// Takes up the saved progress and begins to count.
    virtual void StartQuest();
    /// Adds to the progress, unless the goal is reached.
    void TryExecute(BigAmount amount);
    void Finish();

private:
    Routine StartAfterDelay();
    void SetCurrent(BigAmount value);
    void ResetData();

    std::string questDescription;
    BigAmount total = 1;
    Event<> OnQuestFinish;
    float initialDelay = 0;
    /// The save key of the progress.
    std::string id;

    const QuestInfoSO* _questInfo = nullptr;
    BigAmount _current;
    bool _isFinished = false;
};

/// Counts one kind of game action.
class QuestCounterStep : public QuestStep {
public:
    void Describe(Fields& fields) override;

protected:
    void StartQuest() override;

private:
    void Count() { TryExecute(1); }

    QuestCounterSo* questCounter = nullptr;
};

/// Also finished as soon as every machine of the town is at its top level.
class LastQuestStep final : public QuestCounterStep {
    void StartQuest() override;
    void FinishIfAllMax();
};

/// Counts what is spent, up to a few times the town's average income.
class SpendResourceStep final : public QuestStep {
public:
    void Describe(Fields& fields) override;

private:
    void StartQuest() override;

    ResourceSO* resource = nullptr;
    /// The step asks for this many times the town's income when it starts.
    int incomesToSpend = 0;
};

}  // namespace brindle
