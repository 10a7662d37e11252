#include <map>

#include "engine/navigation/Footprint.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

/// A figure's head is 0.76 wide: heads may touch, but one figure never stands inside another.
constexpr float kApartAtRest = 0.6F;
/// Zombies shuffle into each other before they ease apart, but never far.
constexpr float kApartWalking = 0.4F;
/// Long enough to have stepped aside from whoever stands on the same spot.
constexpr double kSettledSeconds = 1;
constexpr double kGlanceSeconds = 0.25;
constexpr int kGlances = 480;

/// Where a figure is seen: a sleeper on a cot lies away from its walker.
Vec3 Seen(const NavAgent& agent) {
    const Object* figure = agent.Self().FindChild("Figure");
    return figure ? figure->Position() : agent.Position();
}

struct Closest {
    float distance = std::numeric_limits<float>::max();
    std::string between;

    void Note(Vec3 a, Vec3 b, const Object& first, const Object& second) {
        if (std::abs(a.y - b.y) > 1) return;
        const float apart = glm::distance(OnMap(a), OnMap(b));
        if (apart >= distance) return;
        distance = apart;
        between = fmt::format("{} and {} at x {:.1f}, z {:.1f}", first.Path(), second.Path(), a.x, a.z);
    }
};

/// The town whose index is the parameter, busy with servers, villagers at work and asleep, and zombies.
class Crowding : public Town, public testing::WithParamInterface<int> {};

TEST_P(Crowding, FiguresAtRestStandApartAndZombiesEaseApartAsTheyWalk) {
    Enter(GetParam());
    MakeTownBusy(12, 40);
    RunFor(60);

    Closest atRest;
    Closest zombies;
    std::map<const NavAgent*, double> stillSince;
    for (int glance = 0; glance < kGlances; ++glance) {
        RunFor(kGlanceSeconds);
        const double now = glance * kGlanceSeconds;
        std::vector<const NavAgent*> settled;
        NavAgent::live.ForEach([&](const NavAgent& agent) {
            const auto [since, isNew] = stillSince.try_emplace(&agent, now);
            if (agent.IsWalking()) since->second = now;
            if (now - since->second >= kSettledSeconds) settled.push_back(&agent);
        });
        for (std::size_t first = 0; first < settled.size(); ++first) {
            for (std::size_t second = first + 1; second < settled.size(); ++second) {
                atRest.Note(Seen(*settled[first]), Seen(*settled[second]), settled[first]->Self(),
                            settled[second]->Self());
            }
        }
        const auto* spawner = Scenes::FindFirst<VillagerAreaZombieSpawn>();
        if (!spawner) continue;
        const auto& live = spawner->Zombies();
        for (std::size_t first = 0; first < live.size(); ++first) {
            for (std::size_t second = first + 1; second < live.size(); ++second) {
                zombies.Note(live[first]->Position(), live[second]->Position(), live[first]->Self(),
                             live[second]->Self());
            }
        }
    }
    EXPECT_GE(atRest.distance, kApartAtRest) << atRest.between;
    EXPECT_GE(zombies.distance, kApartWalking) << zombies.between;
}

INSTANTIATE_TEST_SUITE_P(Index, Crowding, testing::Range(0, 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindle
