/*
 * Plays small controllers written as JSON, and whole figures, and checks which state is chosen,
 * when clip events are raised and how joints move. Tests set parameters or move the actor, run
 * frames, and then read the state's name, the Lid's position or whether the Flag is active.
 */
#include "engine/motion/Animator.hpp"
#include "engine/visual/Mesh.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::HasSubstr;

class Animators : public Stage {
protected:
    // Doubled braces are literal ones for fmt, and the single pair takes the states. Bang switches
    // the Flag on, and the fade of 0 makes changes immediate unless a state has its own.
    void PlayStates(std::string_view states) {
        Play(fmt::format(R"({{"/Actor": {{"/Lid": {{"position": [0, 1, 0]}}, "/Flag": {{"active": false}},
            "Animator": {{"controller": {{"fade": 0, "states": {}}}, "events": {{"Bang": "Flag.Activate"}}}}}}}})",
                         states));
    }

    std::string NextState() {
        RunFrames();
        return The<Animator>().StateName();
    }

    static Vec3 Lid() { return At("Lid").LocalPosition(); }
};

TEST_F(Animators, TheLastStateWhoseConditionsHoldPlays) {
    PlayStates(
        R"({"Idle": {}, "Run": {"when": "Run !Tired"}, "Haul": {"when": "Run Load>1.5"}, "Squat": {"when": "Gym=2"}})");
    // Load>1.5 isn't enough without Run; with both, Run and Haul hold and the later one plays.
    // Gym=2 is an exact match, so 3 changes nothing. Once Gym is 0 again, Tired blocks Run and
    // Idle is left.
    const std::tuple<const char*, float, const char*> steps[] = {
        {"Load", 2, "Idle"}, {"Run", 1, "Haul"},    {"Load", 1, "Run"}, {"Gym", 3, "Run"},
        {"Gym", 2, "Squat"}, {"Tired", 1, "Squat"}, {"Gym", 0, "Idle"}, {"Typo", 1, "Idle"}};
    for (const auto& [name, value, state] : steps) {
        The<Animator>().SetFloat(name, value);
        EXPECT_EQ(NextState(), state) << name;
    }
    EXPECT_EQ(Logged("no parameter \"Typo\""), 1);
}

TEST_F(Animators, ATriggerPlaysOnceAndThenTheParametersHaveTheSayAgain) {
    PlayStates(R"({"Idle": {}, "Run": {"when": "Run"},
        "Hit": {"on": "Hit", "next": "Idle", "clip": {"seconds": 0.5, "events": {"Bang": [1]}}}})");
    The<Animator>().SetBool("Run", true);
    The<Animator>().SetTrigger("Hit");
    // The clip lasts 0.5 seconds and its event sits at the very end, so nothing is raised yet at
    // 0.4. Its next state is Idle, but Run is still set and wins.
    RunFor(0.4);
    EXPECT_EQ(NextState(), "Hit");
    EXPECT_FALSE(At("Flag").IsActive());
    RunFor(0.2);
    EXPECT_EQ(NextState(), "Run");
    EXPECT_TRUE(At("Flag").IsActive());
}

TEST_F(Animators, ALoopRaisesItsEventOncePerCycle) {
    PlayStates(R"({"Knock": {"clip": {"seconds": 0.31, "loop": true, "events": {"Bang": [0, 0.99]}}}})");
    int frames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        At("Flag").SetActive(false);
        RunFrames();
        frames += At("Flag").IsActive() ? 1 : 0;
    }
    // The marks at 0.99 and at the following 0 are about 0.003 seconds apart and share a frame.
    // Cycles of 0.31 seconds wrap three times in a second, at 0.31, 0.62 and 0.93.
    EXPECT_EQ(frames, 3);
}

TEST_F(Animators, ClipsFadeInFromTheRestPoseHoldWhileDisabledAndAreForgottenInAPool) {
    PlayStates(
        R"({"Shut": {}, "Open": {"when": "Open", "fade": 1, "clip": {"tracks": {"/Lid": {"y": 2}}}}})");
    Animator& animator = The<Animator>();
    animator.SetBool("Open", true);
    RunFor(0.5);
    animator.SetEnabled(false);
    RunFor(0.5);
    // The track's 2 is added to the rest height of 1. Half of the one-second fade gives 1 + 0.5 *
    // 2 = 2, and the disabled half second adds nothing.
    EXPECT_NEAR(Lid().y, 2, 0.01F);
    animator.SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(Lid().y, 3);

    // Going inactive drops the parameters too, so Open no longer holds afterwards.
    animator.SetActive(false);
    animator.SetActive(true);
    EXPECT_EQ(Lid().y, 1);
    EXPECT_EQ(NextState(), "Shut");
}

TEST_F(Animators, AGaitKeepsPaceWithTheGroundCovered) {
    PlayStates(
        R"({"Run": {"clip": {"loop": true, "stride": 2, "tracks": {"/Lid": {"x": {"0": 0, "1": 1}}}}}})");
    At("Actor").SetLocalScale(Vec3(2));
    // A stride of 2 at scale 2 covers 4 units, so 2 units are half a cycle and x is 0.5, however
    // many frames they take.
    for (const int frames : {15, 60}) {
        The<Animator>().Restart(0);
        for (int frame = 0; frame < frames; ++frame) {
            At("Actor").SetPosition(At("Actor").Position() + kForward * (2.0F / static_cast<float>(frames)));
            RunFrames();
        }
        EXPECT_NEAR(Lid().x, 0.5F, 0.001F) << frames;
    }
}

TEST_F(Animators, AFiguresPlantedFootStaysWhereItIs) {
    Play(R"({"/Villager": {"extends": "figures/Villager"}, "/Zombie": {"extends": "figures/Zombie"}})");
    const auto sole = [](const Object& figure) {
        const auto& renderer = figure.Get<ModelRenderer>();
        const Model& model = *renderer.GetModel();
        std::vector<Pose> poses(model.Joints().size());
        // Joint n has its matrix at n + 1, hence the extra place.
        std::vector<Mat4> matrices(poses.size() + 1);
        renderer.Poser()->PoseJoints(model, poses);
        PlaceJoints(model, poses, figure.WorldPose().Matrix(), matrices);
        return Vec3(matrices[model.FindJoint("LegL") + 1] * Vec4(0, 0, 0, 1));
    };
    const std::tuple<const char*, const char*, float, int> gaits[] = {
        {"Villager", "Run", 3, 10}, {"Villager", "CarryRun", 6, 5}, {"Zombie", "Walk", 0.75F, 32}};
    for (const auto& [name, state, speed, plantedFrames] : gaits) {
        Object& figure = At(name);
        figure.Get<Animator>().Play(state);
        RunFrames();
        figure.Get<Animator>().Restart(0);
        const Vec3 planted = sole(figure);
        for (int frame = 0; frame < plantedFrames; ++frame) {
            // A run at 3 moves the figure 0.05 a frame, so a foot carried along with it would pass
            // 0.06 by the second frame.
            figure.SetPosition(figure.Position() + kForward * (speed / 60));
            RunFrames();
            EXPECT_LT(glm::distance(sole(figure), planted), 0.06F) << state << " at " << frame;
        }
    }
}

TEST_F(Animators, FaultyContentIsReported) {
    EXPECT_THAT(
        [&] {
            // One state holds three faults, and a single exception has to name them all.
            PlayStates(
                R"({"A": {"when": "Gym=x", "next": "B", "clip": {"tracks": {"/Lid": {"y": {"0.5": 1}}}}}})");
        },
        testing::ThrowsMessage<std::exception>(testing::AllOf(
            HasSubstr("conditions such as"), HasSubstr("name of a state"), HasSubstr("rise from 0"))));
}

TEST_F(Animators, AFigureMovesItsJointsAndWearsWhatIsSwitchedOn) {
    Play(R"({"/Figure": {"extends": "figures/Villager"}})");
    const auto& renderer = At("Figure").Get<ModelRenderer>();
    const Model& model = *renderer.GetModel();
    const auto arm = [&] {
        std::vector<Pose> poses(model.Joints().size());
        renderer.Poser()->PoseJoints(model, poses);
        // A hanging arm points down and has little z, while a carrying one points forward.
        return poses[model.FindJoint("ArmR")].rotation * -kUp;
    };
    EXPECT_LT(arm().z, 0.5F);
    The<Animator>().SetBool("Carry", true);
    RunFor(0.5);
    EXPECT_GT(arm().z, 0.5F);

    At("Bottle").SetActive(true);
    EXPECT_NE(renderer.Piece("Bottle"), nullptr);
    At("Bottle").SetActive(false);
    EXPECT_EQ(renderer.Piece("Bottle"), nullptr);
}

}  // namespace
}  // namespace brindle
