/*
 * Each step waits for its condition, shows a button of the bottom bar and keeps pointing at it
 * until it is tapped. The machine steps share one routine: it runs the inherited level wait, then
 * asks GetButtonData which button to bring and calls OnTapped after the tap. The upgrade steps
 * watch a resource and the first row of the upgrade panel instead.
 */
#include "game/progression/tutorial/ButtonSteps.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/progression/offers/UpgradePanel.hpp"

namespace brindle {
namespace {

/// For the bar to make room for a new button.
constexpr float kSettleSeconds = 0.1F;
constexpr float kUpgradeArrowRise = 150;
constexpr float kUpgradeHoleMargin = 50;

}  // namespace

void AchieveProdMachineIntroduceButtonStep::Describe(Fields& fields) {
    AchieveProdMachineLevelStep::Describe(fields);
    fields.Optional("arrowRise", arrowRise);
}

Routine AchieveProdMachineIntroduceButtonStep::StartTutorial() {
    co_await AchieveProdMachineLevelStep::StartTutorial();
    Log::Info("Trying to show button arrow..");
    const BottomButtonData introduced = GetButtonData(GetView<BottomPanel>());
    introduced.view->Show();
    co_await Seconds(kSettleSeconds);
    co_await PointUntilTapped(introduced.button, {.arrowRise = arrowRise});
    OnTapped();
}

void IntroduceZombieHuntStep::Describe(Fields& fields) {
    AchieveProdMachineIntroduceButtonStep::Describe(fields);
    fields.Required("fuelResource", fuelResource);
}

void IntroduceZombieHuntStep::OnTapped() {
    // Fuel is added only when there is none, so a player who already holds some gets nothing, even
    // if the step plays again.
    if (!fuelResource->HasResource()) fuelResource->Increase_WithoutBoost(1);
}

void IntroduceFirstUpgradeStep::Describe(Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("resource", resource);
    fields.Required("requiredAmount", requiredAmount);
}

Routine IntroduceFirstUpgradeStep::StartTutorial() {
    co_await Until([this] { return resource->CanAfford(requiredAmount); });
    auto& bar = GetView<BottomPanel>();
    bar.Show();
    bar.upgradeButton.view->Show();
    co_await Seconds(kSettleSeconds);
    co_await PointUntilTapped(bar.upgradeButton.button, {kUpgradeArrowRise, kUpgradeHoleMargin});
}

Routine ClickFirstUpgradeContainerStep::StartTutorial() {
    const auto& panel = GetView<UpgradePanel>();
    const Ref<UpgradeContainer> row = panel.GetFirstContainer();
    // Without a first row the loop is skipped and the step counts as executed. The row's data is
    // polled, not its taps, so a tap that buys nothing does not end the step.
    while (row && !row->GetData().IsUpgraded()) {
        if (panel.IsShown()) {
            PointAt(row->GetButton(), {});
        } else if (panel.HasNotification()) {
            PointAt(*GetView<BottomPanel>().upgradeButton.button, {kUpgradeArrowRise, kUpgradeHoleMargin});
        } else {
            // Neither the row nor the way to it is on offer, so the arrow and mask go until a
            // later frame finds one.
            StopPointing();
        }
        co_await NextFrame();
    }
}

}  // namespace brindle
