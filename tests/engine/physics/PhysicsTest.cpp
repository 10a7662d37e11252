/*
 * Checks rays, overlaps, triggers and falling bodies in small scenes with known distances. Rays
 * and overlaps are asked directly after a change, while triggers and bodies need frames to run.
 * Dart moves itself, records the colliders its trigger meets and switches itself off at the
 * Stopper.
 */
#include "engine/core/Clock.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/Trigger.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

class Dart final : public Component, public ITriggerListener {
public:
    void Update() override { Self().SetPosition(Position() + kRight * (50 * Clock::Delta())); }
    void OnTriggerEnter(Collider& other) override {
        hits.push_back(other.Self().Name());
        if (other.Self().Name() == "Stopper") SetActive(false);
    }

    std::vector<std::string> hits;
};

class PhysicsTest : public Stage {
protected:
    static std::string NameHit(Vec3 origin, Vec3 direction, float length = 100, LayerMask layers = {}) {
        const auto hit = Physics::Raycast(origin, direction, length, layers);
        return hit ? hit->collider->Self().Name() : "";
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderAsThingsStandNow) {
    Play(R"({"/Own": {"BoxCollider": {}},
             "/Far": {"position": [0, 0, 9], "layer": "Zombie", "SphereCollider": {"radius": 1}},
             "/Plank": {"place": [2, 0, 4, 90, 2], "BoxCollider": {"size": [0.5, 1, 3]}}})");

    // Turned by 90 degrees and scaled by 2, the plank is 1 deep and starts at 4 - 0.5 = 3.5. The
    // direction's length of 3 doesn't scale the distance, and Own, in which the ray starts, isn't
    // found.
    EXPECT_NEAR(Physics::Raycast(Vec3(0), kForward * 3.0F).value_or(RayHit()).distance, 3.5, 1e-4);
    EXPECT_EQ(NameHit(Vec3(0), kForward, 3.4F), "");
    EXPECT_EQ(NameHit(Vec3(0), -kForward), "");
    EXPECT_EQ(NameHit(Vec3(0), kForward, 100, LayerMask::Only(Layer::Named("Zombie"))), "Far");

    At("Far").SetPosition({0, 0, 2});
    // No frame has run since the move, so the query can't rely on positions stored by the last
    // one.
    EXPECT_EQ(NameHit(Vec3(0), kForward), "Far");
    At("Own").SetActive(false);
    At("Far").Get<Collider>().SetEnabled(false);
    EXPECT_EQ(NameHit(Vec3(0), kForward), "Plank");
}

TEST_F(PhysicsTest, AnOverlapMeasuresToTheSurfaceAndStopsAtAFullBuffer) {
    Play(R"({"/Box": {"BoxCollider": {"size": 2}, "copies": [[2.9, 0, 0], [2.5, 0, 2.5]]},
             "/Ball": {"SphereCollider": {}, "copies": [[0, 0, -2.4], [-2, 0, -2]]}})");
    std::array<Collider*, 4> buffer{};

    // The first box begins at 2.9 - 1 = 1.9, inside the radius of 2. The nearest edge of the
    // second is at x and z of 1.5, about 2.12 away.
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 2, buffer),
                testing::UnorderedElementsAre(At("Box1").Find<Collider>(), At("Ball1").Find<Collider>()));
    // All four are within 9, but the buffer has room for three.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 9, std::span(buffer).first(3)).size(), 3U);
}

TEST_F(PhysicsTest, AFastTriggerMeetsAllInItsWayOnceAndInOrderButNothingWhileBeingPlaced) {
    types.Add<Dart>();
    Play(R"({"/Beyond": {"position": [10.4, 0, 0], "BoxCollider": {"size": 0.1}},
             "/Stopper": {"position": [10.1, 0, 0], "BoxCollider": {"size": 0.1}},
             "/Wide": {"position": [5, 0, 0], "BoxCollider": {"size": 5}},
             "/Near": {"position": [0.7, 0.15, 0], "SphereCollider": {"radius": 0.1}},
             "/Dart": {"active": false, "Dart": {}, "Trigger": {"radius": 0.1}}})");
    Dart& dart = The<Dart>();
    // At 50 units a second a frame covers about 1.67, so the dart jumps past Near at 0.7 without
    // ever standing in it.
    Device().SetFrameRate(30);

    for (int shot = 0; shot < 2; ++shot) {
        dart.SetActive(true);
        // On the second shot this carries the dart back over what it hit before, which must not
        // count.
        dart.Self().SetPosition(Vec3(0));
        RunFor(1);
        EXPECT_THAT(std::exchange(dart.hits, {}), ElementsAre("Near", "Wide", "Stopper"));
    }
}

TEST_F(PhysicsTest, AKickedFigureFliesBackFallsOverAndLiesStill) {
    Play(R"({"/Figure": {"RigidBody": {"isKinematic": true, "center": [0, 0.8, 0], "size": [0.7, 1.6, 0.4],
                                       "lift": 0.6}}})");
    auto& body = The<RigidBody>();
    body.AddImpulse(kForward * 5.0F);
    RunFor(0.5);
    EXPECT_EQ(body.Position(), Vec3(0));

    body.SetKinematic(false);
    body.AddImpulse(kForward * 5.0F);
    RunFor(2);
    const Pose rest = body.Self().WorldPose();
    EXPECT_GT(rest.position.z, 1);
    // Half of the depth of 0.4 is left as height, so the figure lies flat, with its head in the
    // direction of the kick.
    EXPECT_NEAR(rest.position.y, 0.2, 0.03);
    EXPECT_NEAR((rest.rotation * kUp).z, 1, 0.02);
    RunFor(1);
    EXPECT_EQ(body.Position(), rest.position);
}

}  // namespace
}  // namespace brindle
