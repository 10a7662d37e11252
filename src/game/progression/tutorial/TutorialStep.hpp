#pragma once

#include "game/foundation/tutorial/TutorialGlobals.hpp"
#include "game/progression/tutorial/TutorialMask.hpp"

namespace brindle {

class ProductionMachine;
class ProductionMachineData;

/// One step of a tutorial. A kind is a routine that points at something and waits for the player; when that
/// returns, the step is executed. However a step ends, it takes its arrow and the mask along.
class TutorialStep : public Component {
public:
    Event<> OnExecutedStep;
    Event<> OnFinishedStep;

    void Describe(Fields& fields) override;
    void Start() override { StartRoutine(Run()); }
    void OnDisable() override { StopPointing(); }

    int Current() const { return _current; }
    float Ratio() const { return static_cast<float>(_current) / static_cast<float>(total); }

    /// Ends the step without finishing it.
    void End();

protected:
    /// How a control is pointed at, in screen units.
    struct Pointing {
        float arrowRise = 0;
        /// By how much the hole is larger than the control.
        float holeMargin = 20;
    };

    virtual Routine StartTutorial() = 0;

    void SpawnTutorialArrow(Vec3 position, float offset);
    void DestroyTutorialArrow();
    /// For each frame of a wait. The arrow and the mask show only while the control can be used, so they make
    /// way for any popup and never lock the player in.
    void PointAt(Button& control, Pointing pointing);
    Routine PointUntilTapped(Ref<Button> control, Pointing pointing);
    void StopPointing();

    template <class T>
    static T& GetView() {
        return *Ref<T>(TutorialGlobals::GetViewController().GetView<T>());
    }
    /// The current town's machine with that data; null in any other town.
    static ProductionMachine* FindMachine(const ProductionMachineData& data);

private:
    Routine Run();
    void FinishTutorialStep();

    int total = 1;
    Event<> onTutorialStepFinished;
    float initialDelay = 0;

    int _current = 0;
    Ref<TutorialArrow> _arrow;
    Ref<TutorialMask> _mask;
    /// What the hole is over.
    Ref<Button> _control;
    Box2 _hole;
};

}  // namespace brindle
