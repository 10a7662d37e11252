/*
 * Borrows zombies from a pool that starts empty and returns them by every route: an explicit
 * return, deactivation, or a borrower being switched off or destroyed.
 */
#include "game/foundation/pools/PoolManager.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

class PoolTest : public Stage {
protected:
    PoolTest() {
        Play(R"({"/Borrower": {}, "/Pools": {"/Zombie Pool0": {},
            "PoolManager": {"zombiePools": [{"poolObjPrefab": {"PoolableObj": {}}}]}}})");
    }

    static PoolData& Zombies() { return The<PoolManager>().ZombiePools().at(0); }
};

TEST_F(PoolTest, GrowsAndHandsOutEachInstanceOnceTheLatestFirst) {
    auto& first = Zombies().Pull<PoolableObj>();
    auto& second = Zombies().PullAt<PoolableObj>({1, 2, 3});
    EXPECT_EQ(second.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(At("Pools/Zombie Pool0").Children().size(), 2U);

    // Deactivating is itself a return, so this instance goes in before the first one, and the
    // second ReturnToPool below must not add a duplicate.
    second.SetActive(false);
    first.ReturnToPool();
    first.ReturnToPool();
    EXPECT_EQ(Zombies().PooledCount(), 2);
    EXPECT_EQ(&Zombies().Pull<PoolableObj>(), &first);
    EXPECT_EQ(&Zombies().Pull<PoolableObj>(), &second);
    EXPECT_EQ(Zombies().PooledCount(), 0);
}

TEST_F(PoolTest, NeverHandsOutADestroyedInstance) {
    Object& waiting = Zombies().PullGameObject();
    Zombies().PullGameObject().SetParent(&At("Borrower"));
    // The second zombie goes down with its borrower while still lent out; the other is destroyed
    // while waiting in the pool.
    At("Borrower").Destroy();
    RunFrames();
    waiting.SetActive(false);
    waiting.Destroy();

    EXPECT_EQ(Zombies().PooledCount(), 0);
    EXPECT_FALSE(Zombies().PullGameObject().IsDestroyed());
}

TEST_F(PoolTest, AnInstanceThatCameBackWithItsBorrowerWakesAgain) {
    Object& zombie = Zombies().PullGameObject();
    zombie.SetParent(&At("Borrower"));
    // Switching off the parent returns the zombie without any call on the zombie itself. Pulling
    // it must undo that inactive state.
    At("Borrower").SetActive(false);

    EXPECT_EQ(&Zombies().PullAt<PoolableObj>(Vec3(0)).Self(), &zombie);
    EXPECT_TRUE(zombie.IsActive());
}

}  // namespace brindle
