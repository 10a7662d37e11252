#include <map>

#include "game/foundation/hubs/GameEvents.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/servers/ServerStates.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"
#include "tools/playtest/Answers.hpp"

namespace brindle {
namespace {

constexpr int kStretches = 24;
constexpr double kStretchSeconds = 5 * 60;
/// The town sells 80 to 140 items a stretch; half of the least tells a stall from a slow spell.
constexpr int kLeastSalesInAStretch = 40;
constexpr float kNearHome = 1.5F;

/// A crowded town that nobody touches for two hours, at the frame rate that is the parameter.
class Soak : public Town, public Owner, public testing::WithParamInterface<int> {
protected:
    /// Notes who has completed an order, or worked, in the current stretch.
    void WatchEveryone() {
        for (const Ref<Villager>& villager : The<VillagerArea>().Villagers()) {
            Watch(*villager, villager->OnOrderCompleted);
        }
        for (const Ref<Server>& server : The<ServingArea>().Servers()) {
            Watch(*server, server->WorkTimer().OnTimerFinished);
        }
    }

    /// The first servers take the work first, so the last may wait at home for a whole stretch, or set
    /// out only at its end.
    void ExcuseServersAtHome() {
        for (const Ref<Server>& server : The<ServingArea>().Servers()) {
            // Servers who share a home stand round it.
            const bool isHome = glm::distance(server->Position(), server->InitPos()) < kNearHome;
            moved[server.Get()] |= isHome && server->State() == &server->idleState;
        }
    }

    void Watch(const Component& who, Event<>& progress) {
        progress.Add(*this, [&hasMoved = moved[&who]] { hasMoved = true; });
    }

    std::map<const Component*, bool> moved;
};

TEST_P(Soak, NobodyGetsStuckAndTheObjectsLevelOff) {
    Device().SetFrameRate(GetParam());
    Enter(1);
    MakeTownBusy(5, 8);
    WatchEveryone();

    int sales = 0;
    GiveOrderServerState::OnSellProduct.Add(*this, [&sales] { ++sales; });
    int mostInFirstHalfHour = 0;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        ExcuseServersAtHome();
        RunFor(kStretchSeconds);
        ExcuseServersAtHome();
        ASSERT_GT(std::exchange(sales, 0), kLeastSalesInAStretch) << "sales stalled in stretch " << stretch;
        for (auto& [who, hasMoved] : moved) {
            ASSERT_TRUE(std::exchange(hasMoved, false)) << who->Path() << " is stuck in stretch " << stretch;
        }
        if (stretch < kStretches / 4) mostInFirstHalfHour = std::max(mostInFirstHalfHour, ObjectCount());
    }
    EXPECT_LT(ObjectCount(), mostInFirstHalfHour + 50);
    EXPECT_EQ(Logged("cannot reach"), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Soak, testing::Values(30, 60), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindle
