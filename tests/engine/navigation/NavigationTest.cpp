/*
 * Sends walkers through the small town of kTown and checks where they can go, what they walk
 * through and whether they arrive. Send creates an agent and gives it a goal, running frames moves
 * it, and Arrives waits until it stands there. The floors lie at heights 0, 2 and 4, and an area
 * mask decides which of them a walker may use.
 */
#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/navigation/NavArea.hpp"
#include "engine/navigation/Navigation.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

// A wall with one gap, a thin slanted fence, barrels, a servers' yard, a terrace and a balcony over the
// ground.
constexpr std::string_view kTown = R"({
  "/Ground": {"NavArea": {"areas": ["WalkableVillager"], "size": [20, 40]}},
  "/Yard": {"place": [0, 0, -8], "NavArea": {"areas": ["Walkable"], "size": [9, 4]}},
  "/Stairs": {"place": [7, 0, 10], "NavArea": {"areas": ["FirstFloor", "SecondFloor"], "size": [1.5, 4], "rise": 2}},
  "/Terrace": {"place": [6, 2, 14], "NavArea": {"areas": ["FirstFloor", "SecondFloor"], "size": [6, 4]}},
  "/Ladder": {"place": [1.5, 2, 14, -90],
              "NavArea": {"areas": ["SecondFloor"], "size": [1.5, 3], "rise": 2, "isOpenBelow": true}},
  "/Balcony": {"place": [-2, 4, 14], "NavArea": {"areas": ["SecondFloor"], "size": [4, 4], "isOpenBelow": true}},
  "/Shed": {"place": [-2, 0, 14], "NavObstacle": {"size": 2}},
  "/Wall": {"NavObstacle": {"size": [10, 0.1]}, "copies": [[-5.75, 0, 0], [5.75, 0, 0]]},
  "/Door": {"active": false, "NavObstacle": {"size": [2, 0.1]}},
  "/Fence": {"place": [-4, 0, 5, 33], "NavObstacle": {"size": [7, 0.02]}},
  "/Barrel": {"NavObstacle": {"radius": 0.5}, "copies": [[3, 0, 4], [4.6, 0, 4.5], [-7, 0, -4], [2, 0, -14]]},
  "/Slalom": {"position": [16, 0, 0], "NavArea": {"areas": ["ZeroFloor"], "size": [4, 40]},
              "/Turn": {"/Left": {"position": [-1, 0, 0], "NavObstacle": {"size": [3, 0.1]}},
                        "/Right": {"position": [1, 0, 1.5], "NavObstacle": {"size": [3, 0.1]}},
                        "copies": [[0, 0, 0], [0, 0, 3], [0, 0, 6], [0, 0, 9], [0, 0, 12], [0, 0, 15]]}}
})";

class NavigationTest : public Stage {
protected:
    void SetUp() override { Play(std::string(kTown)); }

    static AreaMask Villager(std::string_view floor = "ZeroFloor") {
        return AreaMask::Named("WalkableVillager") | AreaMask::Named(floor);
    }

    static NavAgent& Send(Vec3 from, Vec3 to, AreaMask areas = Villager()) {
        auto& agent = Object::Create("Walker").Add<NavAgent>();
        agent.SetAreas(areas);
        agent.Warp(from);
        // Only the goal's place on the map is passed on, at the walker's own starting height, so
        // finding the right floor is left to the agent.
        agent.SetDestination(AtHeight(OnMap(to), from.y));
        return agent;
    }

    // Draws spots until one can be reached from beside the gap in the wall, so it would never
    // return for areas without such a spot.
    static Vec3 ReachableSpot(AreaMask areas) {
        while (true) {
            const Vec3 spot{Random::Range(-10.0F, 10.0F), Random::Range(0, 3) * 2,
                            Random::Range(-20.0F, 20.0F)};
            if (Navigation::CanReach({0, 0, 2}, spot, areas)) return spot;
        }
    }

    /// Judged by the obstacles' own outlines, not by the grid.
    static bool CrossesAnObstacle(Vec3 from, Vec3 to) {
        // Samples are less than 0.015 apart, closer than the fence is thick at 0.02, so a step
        // straight across it can't slip between two of them. A step of 0.05 gets four.
        const int samples = 1 + static_cast<int>(glm::distance(from, to) / 0.015F);
        bool crosses = false;
        NavObstacle::live.ForEach([&](const NavObstacle& obstacle) {
            const NavBlock block = obstacle.Block();
            // Skips what the walker is above, and what is farther away than the step is long. The
            // return leaves the lambda for this obstacle alone.
            if (from.y >= block.top || block.footprint.DistanceTo(OnMap(from)) > glm::distance(from, to))
                return;
            for (int sample = 1; sample <= samples; ++sample) {
                const Vec3 point =
                    glm::mix(from, to, static_cast<float>(sample) / static_cast<float>(samples));
                crosses = crosses || block.footprint.DistanceTo(OnMap(point)) <= 0;
            }
        });
        return crosses;
    }

    bool Arrives(const NavAgent& agent, Vec3 at) {
        // The distance includes height, so the same place on another floor doesn't count.
        return RunUntil(30, [&] { return glm::distance(agent.Position(), at) < 0.01F; });
    }
};

TEST_F(NavigationTest, WhatCanBeReachedDependsOnAreasFloorsAndObstacles) {
    // The ground ends at x = 10, so 12 is outside. The spot at (6, 0, 14) is shut off by the
    // terrace above it, while (-3.75, 0, 14) is open because the balcony is marked isOpenBelow and
    // the shed ends at -3.
    const struct {
        Vec3 to;
        const char* floor;
        bool isReachable;
    } cases[] = {
        {{8, 0, -18}, "ZeroFloor", true},   {{3, 0, 0.4F}, "ZeroFloor", true},
        {{3, 0, 4}, "ZeroFloor", false},    {{0, 0, -8}, "ZeroFloor", false},
        {{0, 0, -8}, "Walkable", true},     {{12, 0, 5}, "ZeroFloor", false},
        {{6, 2, 14}, "ZeroFloor", false},   {{6, 2, 14}, "FirstFloor", true},
        {{6, 0, 14}, "FirstFloor", false},  {{-2, 4, 14}, "FirstFloor", false},
        {{-2, 4, 14}, "SecondFloor", true}, {{-3.75F, 0, 14}, "ZeroFloor", true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Navigation::CanReach({0, 0, 2}, test.to, Villager(test.floor)), test.isReachable)
            << test.to.x << ", " << test.to.y << ", " << test.to.z << " for " << test.floor;
    }
}

TEST_F(NavigationTest, ACrowdAlwaysArrivesAndNeverCrossesAWall) {
    const AreaMask areas = Villager("SecondFloor");
    // At 30 frames a second and five times the pace, a frame covers 1/6 second and a walker up to
    // 0.585 units, so a step has to be checked along its whole length.
    for (const auto& [framesPerSecond, timeScale] : {std::pair{60, 1.0F}, {30, 1.0F}, {30, 5.0F}}) {
        Device().SetFrameRate(framesPerSecond);
        Clock::SetTimeScale(timeScale);
        std::vector<std::pair<NavAgent*, Vec3>> walks;
        for (int index = 0; index < 90; ++index) {
            // Every third walker gets one of these places, so those in use are 0.75 apart. Another
            // third share one spot on the balcony, and the rest go somewhere random.
            const Vec3 queuePlace{-1, 0, -5.5F + 0.25F * static_cast<float>(index)};
            const Vec3 targets[] = {queuePlace, {-2, 4, 14}, ReachableSpot(areas)};
            // A queue place that can't be reached is swapped for the gap in the wall, as its
            // walker could not arrive.
            const Vec3 to =
                Navigation::CanReach({0, 0, 2}, targets[index % 3], areas) ? targets[index % 3] : Vec3(0);
            walks.emplace_back(&Send(ReachableSpot(areas), to, areas), to);
        }

        std::vector<Vec3> before(walks.size());
        for (const double end = Clock::Now() + 20; Clock::Now() < end;) {
            for (std::size_t index = 0; index < walks.size(); ++index)
                before[index] = walks[index].first->Position();
            RunFrames();
            for (std::size_t index = 0; index < walks.size(); ++index) {
                const Vec3 now = walks[index].first->Position();
                ASSERT_LE(glm::length(Flat(now - before[index])), 3.51F * Clock::Delta());
                ASSERT_FALSE(CrossesAnObstacle(before[index], now)) << now.x << ", " << now.z;
                ASSERT_TRUE(Navigation::Grid().NodeAt(now)->areas.Meets(areas)) << now.x << ", " << now.z;
            }
        }
        for (const auto& [agent, to] : walks) {
            // Floors are 2 apart, so a limit of 0.95 that includes height catches the wrong one;
            // the next check is the strict one for the place on the map.
            EXPECT_LT(glm::distance(agent->Position(), to), 0.95F) << "on another floor";
            EXPECT_LT(glm::length(Flat(agent->Position() - to)), 0.01F);
            agent->Self().Destroy();
        }
    }
}

TEST_F(NavigationTest, WalkersPassEachOtherAndAQueueWithoutMovingIt) {
    const NavAgent& up = Send({0, 0, 1}, {0, 0, 11});
    const NavAgent& down = Send({0, 0, 11}, {0, 0, 1});
    const NavAgent& passer = Send({-8, 0, -17}, {0, 0, -17});
    const NavAgent& waiting = Send({-4, 0, -17}, {-4, 0, -17});
    float nearest = 100;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        nearest = std::min({nearest, glm::distance(up.Position(), down.Position()),
                            glm::distance(passer.Position(), waiting.Position())});
    }
    EXPECT_GT(nearest, 0.45F);
    // Exact equality, because the passer has to go round and the waiting one may not give way at
    // all.
    EXPECT_EQ(waiting.Position(), Vec3(-4, 0, -17));
    EXPECT_GT(up.Self().Forward().z, 0.9F);
    EXPECT_LT(down.Self().Forward().z, -0.9F);
}

TEST_F(NavigationTest, ThoseStoppedOnOneSpotEdgeApartUnlessAnchored) {
    const Vec3 door{0, 0, 8};
    NavAgent& sleeper = Send(door, door);
    NavAgent& visitor = Send(door, door);
    // An anchored agent may not be pushed by any amount, so the visitor does all of the moving
    // apart.
    sleeper.SetAnchored(true);
    sleeper.SetStopped(true);
    visitor.SetStopped(true);
    RunFor(1);
    EXPECT_EQ(sleeper.Position(), door);
    EXPECT_GT(glm::distance(visitor.Position(), door), 0.5F);

    visitor.SetStopped(false);
    EXPECT_TRUE(Arrives(visitor, door));
}

TEST_F(NavigationTest, AnAgentWalksOntoItsAreasFromAnywhere) {
    // The starts are beyond the ground's end at z = 20, in the yard, inside a barrel and on the
    // terrace, all closed to this walker.
    for (const Vec3 from : {Vec3(0, 0, 23), Vec3(0, 0, -8), Vec3(3, 0, 4), Vec3(6, 2, 14)}) {
        const NavAgent& agent = Send(from, {0, 0, 2});
        RunFrames();
        // The first frame must be a step and not a jump onto the nearest permitted spot.
        EXPECT_LT(glm::distance(agent.Position(), from), 0.1F);
        EXPECT_TRUE(Arrives(agent, {0, 0, 2})) << from.x << ", " << from.z;
    }
}

TEST_F(NavigationTest, AWalkerComesDownFromABalconyForTheGroundBeneathIt) {
    // The balcony spans x from -4 to 0, so this goal is right below it.
    const Vec3 ground{-3.75F, 0, 14};
    EXPECT_TRUE(Arrives(Send({-2, 4, 14}, ground, Villager("SecondFloor")), ground));
}

TEST_F(NavigationTest, ADoorThatClosesHoldsAWalkerUntilItOpens) {
    const NavAgent& agent = Send({0, 0, 8}, {0, 0, -4});
    RunFor(1);
    At("Door").SetActive(true);
    RunFor(4);
    // The walker stays on its own side of the door, and four seconds of waiting log the closed way
    // once.
    EXPECT_NEAR(agent.Position().z, 0.3, 0.25);
    EXPECT_EQ(Logged("cannot reach"), 1);

    At("Door").SetActive(false);
    // No new destination is set; the agent still has the old one.
    EXPECT_TRUE(Arrives(agent, {0, 0, -4}));
}

TEST_F(NavigationTest, AWalkWithMoreCornersThanAPathHoldsGoesOn) {
    const Object& maze = At("Slalom");
    const Vec3 from = maze.Position() - kForward * 2.0F;
    const Vec3 to = maze.Position() + kForward * 18.0F;
    // Twelve staggered walls need more corners than one path holds, so arriving takes a further
    // path on the way.
    EXPECT_TRUE(Navigation::FindPath(from, to).isCutShort);
    EXPECT_TRUE(Arrives(Send(from, to), to));
}

}  // namespace
}  // namespace brindle
