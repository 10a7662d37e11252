/*
 * Runs a town and watches who gets through its gate: by a tap while the gate's tutorial is still
 * to do, and by the gate's own opening otherwise. A last test replaces the town and checks that
 * the tutorial is given the new town's gate. The tests read the gate, the marker and the villagers
 * afresh from the running scene, so a town must be entered first.
 */
#include "engine/core/Screen.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Library.hpp"
#include "engine/visual/Camera.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"
#include "game/settlement/gate/GateController.hpp"
#include "game/settlement/gate/OffScreenIndicator.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Gate : public Town, public Owner {
protected:
    // A newcomer stays disabled until the gate lets it in, so the enabled villagers are those
    // admitted; each adds 1 to the count.
    static int Admitted() {
        int count = 0;
        for (const Ref<Villager>& villager : The<VillagerArea>().Villagers()) count += villager->IsEnabled();
        return count;
    }

    static bool MarkerShows() { return The<OffsetIndicatorView>().IsShown(); }
};

TEST_F(Gate, BeforeItsTutorialOnlyATapOpensItAndTheMarkerFollowsItMeanwhile) {
    Enter();
    Library::Load<TutorialInfoSO>("tutorials/OpenGate").SetCompletedTutorial(false);
    // This select comes before the newcomer is spawned and must not admit it later: it is still
    // disabled 15 seconds after it comes.
    The<GateController>().OnSelect();
    RunFor(5);
    const Villager& newcomer = *The<VillagerArea>().SpawnHuman(true);
    RunFor(15);
    EXPECT_FALSE(newcomer.IsEnabled());
    ASSERT_TRUE(MarkerShows());

    Object& camera = Camera::Main()->Self();
    // The marker is laid out on the screen while the gate stands in the world, so moving the
    // camera forward must bring the marker down.
    const float markerHeight = At("GateMarker").Position().y;
    camera.SetPosition(camera.Position() + kForward * 5.0F);
    RunFrames(2);
    EXPECT_LT(At("GateMarker").Position().y, markerHeight - 100);

    Tap("Brindle/Gate");
    RunFor(0.5);
    EXPECT_TRUE(newcomer.IsEnabled());
    EXPECT_FALSE(MarkerShows());
    EXPECT_FALSE(The<GateController>().Self().Get<Collider>().IsEnabled());
    RunFor(2);
    EXPECT_LT(newcomer.Position().z, The<GateController>().Position().z);
    EXPECT_FALSE(The<GateController>().IsGateOpen());
    EXPECT_EQ(Logged("cannot reach"), 0);
}

TEST_F(Gate, OneAutomaticOpeningAdmitsAllWhoKnockedAndWhoeverFindsItOpen) {
    Enter();
    int openings = 0;
    GameEvents::OnGateOpen.Add(*this, [&] { ++openings; });
    ASSERT_TRUE(RunUntil(10, MarkerShows));
    RunFor(2.5);
    The<VillagerArea>().SpawnHuman(true);
    ASSERT_TRUE(RunUntil(3, [&] { return openings > 0; }));
    // Two are in at the opening: the one the marker showed for and the one spawned 2.5 seconds
    // later. The third enters within the next 2 seconds while openings stays 1, so it used the
    // same opening.
    EXPECT_EQ(Admitted(), 2);
    RunFor(2);
    EXPECT_EQ(Admitted(), 3);
    EXPECT_EQ(openings, 1);
}

TEST_F(Gate, TheTutorialFindsTheGateOfTheCurrentTownAndItsSignalLeavesNoTrace) {
    Enter();
    ASSERT_TRUE(RunUntil(10, MarkerShows));
    The<SceneBootstrapper>().NewLevel();
    // The old gate must be gone before the lookup below, or it could be mistaken for the new
    // town's.
    ASSERT_TRUE(RunUntil(10, [] { return Scenes::FindFirst<GateController>() == nullptr; }));
    RunFrames(2);
    EXPECT_FALSE(MarkerShows());
    RunFor(5);

    ITutorialElement* gate = TutorialGlobals::GetTutorialElement(ETutorialElementType::Gate);
    ASSERT_EQ(gate, &The<GateController>());
    const auto& frame = At("Gate/Frame").Get<ModelRenderer>();
    gate->StartSignal();
    RunFor(0.3);
    EXPECT_LT(frame.Tint().r, 0.9F);
    // Started twice but finished once: the single finish must still bring back the white tint and
    // take off the outline.
    gate->StartSignal();
    gate->FinishSignal();
    RunFor(0.3);
    EXPECT_EQ(frame.Tint(), kWhite);
    EXPECT_EQ(frame.OutlineWidth(), 0);
}

}  // namespace
}  // namespace brindle
