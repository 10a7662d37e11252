#pragma once

#include "game/progression/tutorial/TutorialStep.hpp"

namespace brindle {

/// Points at the gate until it is opened.
class OpenGateTutorialStep final : public TutorialStep {
public:
    void OnDisable() override;

private:
    Routine StartTutorial() override;

    Ref<ITutorialElement> _gate;
};

/// Points at a machine until it is unlocked.
class IntroduceFirstProdMachineTutorialStep final : public TutorialStep {
public:
    void Describe(Fields& fields) override;

private:
    Routine StartTutorial() override;

    ProductionMachineData* data = nullptr;
};

class SellFirstProductTutorialStep final : public TutorialStep {
    Routine StartTutorial() override;
};

/// Waits, without pointing, until a machine has a level; for level 1, until it is unlocked.
class AchieveProdMachineLevelStep : public TutorialStep {
public:
    void Describe(Fields& fields) override;

protected:
    Routine StartTutorial() override;

private:
    ProductionMachineData* data = nullptr;
    int requiredLevel = 1;
};

}  // namespace brindle
