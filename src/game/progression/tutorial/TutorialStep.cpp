/*
 * Run drives a step: it waits for the delay and for gameplay to load, plays StartTutorial as often
 * as total asks, then ends the step and tells its listeners. While a kind waits, it calls PointAt
 * each frame, which keeps the arrow, the mask and the remembered control in step with one another.
 */
#include "game/progression/tutorial/TutorialStep.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/progression/tutorial/Signal.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {
namespace {

constexpr float kScreenArrowBob = 20;

}  // namespace

void TutorialStep::Describe(Fields& fields) {
    fields.Optional("total", total);
    fields.Optional("onTutorialStepFinished", onTutorialStepFinished);
    fields.Optional("initialDelay", initialDelay);
}

Routine TutorialStep::Run() {
    co_await Seconds(initialDelay);
    co_await Until(&SceneBootstrapper::IsGameplayLoaded);
    // With total 3 the routine plays three times; with 0 it still plays once, as the test comes
    // after the body.
    do {
        co_await StartTutorial();
        StopPointing();
        ++_current;
        OnExecutedStep.Raise();
    } while (_current < total);
    FinishTutorialStep();
}

void TutorialStep::FinishTutorialStep() {
    // The step is switched off before either event is raised, so a listener that starts the next
    // step finds this one already ended.
    End();
    onTutorialStepFinished.Raise();
    OnFinishedStep.Raise();
}

void TutorialStep::End() {
    SetActive(false);
    Self().Destroy();
}

void TutorialStep::SpawnTutorialArrow(Vec3 position, float offset) {
    _arrow = &TutorialGlobals::SpawnArrow(position, offset);
}

void TutorialStep::PointAt(Button& control, Pointing pointing) {
    if (!_mask) _mask = &GetView<TutorialMask>();
    if (!_mask->CouldBeTapped(control)) return StopPointing();
    const Box2 box = control.GetRect().ScreenBox();
    // Nothing is rebuilt while the same control keeps its box. A button that shifts as the bar
    // settles gets a new arrow and hole.
    if (_control == &control && _hole == box) return;

    StopPointing();
    _control = &control;
    _hole = box;
    _arrow =
        &TutorialGlobals::SpawnArrow_UI({box.Center() + Vec2(0, pointing.arrowRise), 0}, kScreenArrowBob);
    // The hole takes the tap, so it passes it on through Click. A 100 by 40 control with margin 20
    // gets a 120 by 60 hole.
    _mask->SetMask(box.Center(), box.Size() + pointing.holeMargin, control, [&control] { control.Click(); });
    _mask->Show();
}

Routine TutorialStep::PointUntilTapped(Ref<Button> control, Pointing pointing) {
    // Made before the loop, so a tap at any point between two frames is remembered.
    const Signal tap(control->OnClick);
    while (!tap.WasRaised()) {
        PointAt(*control, pointing);
        co_await NextFrame();
    }
}

void TutorialStep::DestroyTutorialArrow() {
    if (_arrow) TutorialGlobals::DestroyArrow(*std::exchange(_arrow, nullptr));
}

void TutorialStep::StopPointing() {
    DestroyTutorialArrow();
    if (_mask) _mask->Hide();
    // Clearing this makes the next PointAt build the arrow and mask again, even for a control that
    // has not moved.
    _control = nullptr;
}

ProductionMachine* TutorialStep::FindMachine(const ProductionMachineData& data) {
    const ServingArea* servingArea = Scenes::FindFirst<ServingArea>();
    if (!servingArea) return nullptr;
    for (const Ref<ProductionMachine>& machine : servingArea->AllProductionMachines()) {
        // Compares addresses, so an equal copy of the data would not match.
        if (&machine->GetProductionMachineData() == &data) return machine.Get();
    }
    return nullptr;
}

}  // namespace brindle
