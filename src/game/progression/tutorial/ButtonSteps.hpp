#pragma once

#include "game/progression/tutorial/BottomPanel.hpp"
#include "game/progression/tutorial/TownSteps.hpp"

namespace brindle {

class ResourceSO;

/// Once a machine has its level, brings a button of the bottom bar, the map's, and waits for a tap on it.
class AchieveProdMachineIntroduceButtonStep : public AchieveProdMachineLevelStep {
public:
    void Describe(Fields& fields) override;

protected:
    virtual const BottomButtonData& GetButtonData(const BottomPanel& bar) const { return bar.renovateButton; }
    /// Runs once the player has tapped the button, before the step ends.
    virtual void OnTapped() {}

private:
    Routine StartTutorial() final;

    /// How far above the button's middle the arrow stands, to clear a badge on the button's top.
    float arrowRise = 0;
};

class IntroduceRenovateStep final : public AchieveProdMachineIntroduceButtonStep {};

class IntroduceBoostStep final : public AchieveProdMachineIntroduceButtonStep {
    const BottomButtonData& GetButtonData(const BottomPanel& bar) const override { return bar.boostButton; }
};

class IntroduceInventoryStep final : public AchieveProdMachineIntroduceButtonStep {
    const BottomButtonData& GetButtonData(const BottomPanel& bar) const override {
        return bar.inventoryButton;
    }
};

/// Also sees to it that there is fuel for a first run, once the player has tapped the button.
class IntroduceZombieHuntStep final : public AchieveProdMachineIntroduceButtonStep {
public:
    void Describe(Fields& fields) override;

private:
    const BottomButtonData& GetButtonData(const BottomPanel& bar) const override {
        return bar.zombieHuntButton;
    }
    void OnTapped() override;

    ResourceSO* fuelResource = nullptr;
};

/// Once the player can afford an offer, brings the upgrade button and waits for a tap on it.
class IntroduceFirstUpgradeStep final : public TutorialStep {
public:
    void Describe(Fields& fields) override;

private:
    Routine StartTutorial() override;

    ResourceSO* resource = nullptr;
    int requiredAmount = 0;
};

/// Points at the first row of the upgrade panel, or at the way back to it, until that row is bought.
class ClickFirstUpgradeContainerStep final : public TutorialStep {
    Routine StartTutorial() override;
};

}  // namespace brindle
