#include <algorithm>
#include <map>

#include "engine/navigation/Footprint.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/settlement/villagers/Villager.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

/// A figure's head is 0.76 wide: heads may touch, but one figure never stands inside another.
constexpr float kHeadWidth = 0.76F;
/// Servers who share a home, and villagers who share a door, may stand a little nearer.
constexpr float kApartAtRest = 0.6F;
/// Zombies that meet shuffle into each other and ease apart within this; one that passes another may brush
/// it.
constexpr double kEaseApartSeconds = 2;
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
    // How long each pair of zombies has been closer than a head's width, and the longest of those times.
    std::map<std::pair<const Object*, const Object*>, double> closeSince;
    double longestClose = 0;
    std::string longestBetween;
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
                const Object& a = live[first]->Self();
                const Object& b = live[second]->Self();
                const auto pair = std::minmax(&a, &b);
                if (glm::distance(OnMap(a.Position()), OnMap(b.Position())) >= kHeadWidth) {
                    closeSince.erase(pair);
                    continue;
                }
                const double since = closeSince.try_emplace(pair, now).first->second;
                if (now - since <= longestClose) continue;
                longestClose = now - since;
                longestBetween = fmt::format("{} and {} at x {:.1f}, z {:.1f}", a.Path(), b.Path(),
                                             a.Position().x, a.Position().z);
            }
        }
    }
    EXPECT_GE(atRest.distance, kApartAtRest) << atRest.between;
    EXPECT_LE(longestClose, kEaseApartSeconds) << longestBetween;
}

INSTANTIATE_TEST_SUITE_P(Index, Crowding, testing::Range(0, 8), testing::PrintToStringParamName());

class Barracks : public Town {};

// Over a long run every sleeper goes to bed many times, so that any two who could ever share a cot do.
TEST_F(Barracks, EachSleeperLiesOnTheCotItWalkedToAndOnNobodyElses) {
    constexpr int kMilitary = 7;
    constexpr double kLongRunSeconds = 600;
    constexpr float kOnItsCot = 0.05F;
    Enter(kMilitary);
    MakeTownBusy(12, 40);

    int nights = 0;
    for (double seen = 0; seen < kLongRunSeconds; seen += kGlanceSeconds) {
        RunFor(kGlanceSeconds);
        std::vector<const Villager*> sleepers;
        NavAgent::live.ForEach([&](const NavAgent& agent) {
            const auto* villager = agent.Self().Find<Villager>();
            if (villager && villager->State() == &villager->sleepState && agent.IsAnchored())
                sleepers.push_back(villager);
        });
        nights += static_cast<int>(sleepers.size());
        for (std::size_t first = 0; first < sleepers.size(); ++first) {
            const Vec2 cot = OnMap(Seen(sleepers[first]->Agent()));
            ASSERT_LT(glm::distance(cot, OnMap(sleepers[first]->Agent().Position())), kOnItsCot)
                << sleepers[first]->Self().Path() << " lies away from where it walked, at " << seen << " s";
            for (std::size_t second = first + 1; second < sleepers.size(); ++second) {
                ASSERT_GE(glm::distance(cot, OnMap(Seen(sleepers[second]->Agent()))), kHeadWidth)
                    << sleepers[first]->Self().Path() << " and " << sleepers[second]->Self().Path() << " at "
                    << seen << " s";
            }
        }
    }
    EXPECT_GT(nights, 0);
}

// A sale's amount rises over the order bubbles at a busy counter: under one, it would hide what the bubble
// asks for and the buyer's head.
TEST_F(Town, ASalesAmountStandsClearOfTheOrderBubbles) {
    Enter();
    MakeTownBusy(12, 40);
    int amounts = 0;
    for (int glance = 0; glance < kGlances; ++glance) {
        RunFor(kGlanceSeconds / 2);
        std::vector<std::pair<Box2, std::string>> bubbles;
        Scenes::Active().Root().ForEachInChildren<Villager>([&](const Villager& villager) {
            Object* bubble = villager.Self().FindChild("Order/Bubble");
            if (bubble && bubble->IsActive())
                bubbles.emplace_back(Rect::Of(*bubble).ScreenBox(), villager.Path());
        });
        The<PoolManager>().Self().ForEachInChildren<Text>([&](const Text& text) {
            if (!text.Self().IsActive() || !text.GetText().starts_with('+')) return;
            ++amounts;
            const Box2 amount = text.GetRect().ScreenBox();
            for (const auto& [bubble, villager] : bubbles)
                ASSERT_TRUE(IsEmpty(Overlap(amount, bubble))) << text.GetText() << " over " << villager;
        });
    }
    EXPECT_GT(amounts, 0);
}

}  // namespace
}  // namespace brindle
