#include <array>

#include <gtest/gtest.h>

#include "game/settlement/serving/QueueSystem.hpp"

namespace brindle {
namespace {

struct QueueWalker final : Owner, IQueueElement {
    void MoveInQueue(Vec3 to, std::function<void()> onArrive) override {
        target = to;
        arrive = std::move(onArrive);
    }
    void RotateInQueue(Vec3 euler, float /*seconds*/) override { yaw = euler.y; }

    Vec3 target{0};
    float yaw = 0;
    std::function<void()> arrive;
};

TEST(QueueSystem, WalkersMoveUpAndThoseWithoutAPlaceWaitAtTheEnd) {
    // Two points, two units apart, at x 5 and x 3. The third walker finds no free point and is
    // sent to the last one.
    QueueSystem<QueueWalker> queue(QueuePointList(QueuePointDirection::Left, 2, {5, 1, 0}, 2),
                                   {{0, 90, 0}, {0, 45, 0}});
    std::array<QueueWalker, 3> walkers;
    for (QueueWalker& walker : walkers) queue.AddElement(walker);
    EXPECT_FALSE(queue.CanAddToQueue());
    EXPECT_EQ(walkers[1].target, Vec3(3, 1, 0));
    EXPECT_EQ(walkers[2].target, Vec3(3, 1, 0));
    EXPECT_EQ(queue.Front(), nullptr) << "nobody has arrived yet";

    for (QueueWalker& walker : walkers) walker.arrive();
    EXPECT_EQ(queue.Front(), &walkers[0]);
    EXPECT_EQ(walkers[0].yaw, 90);
    EXPECT_EQ(walkers[1].yaw, 45);

    // Taking the front walker sends the next one forward, but the front stays empty until that
    // walker's new arrival callback runs.
    EXPECT_EQ(queue.ExecuteElementInFront(true), &walkers[0]);
    EXPECT_FALSE(walkers[0].ArrivedAtFrontPoint());
    EXPECT_EQ(queue.Front(), nullptr);
    EXPECT_EQ(walkers[1].target, Vec3(5, 1, 0));
    walkers[1].arrive();
    EXPECT_EQ(queue.Front(), &walkers[1]);
}

}  // namespace
}  // namespace brindle
