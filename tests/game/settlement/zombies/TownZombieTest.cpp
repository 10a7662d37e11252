/*
 * Runs a whole town and checks its zombies: how many stand there, what a kill pays, when a
 * replacement comes, and how the front radio's missiles fly and look. The tests enter a town, wait
 * until the spawner holds 20 zombies, then act on it directly and let game time pass. Changes to
 * the town's JSON come before entering. The last two suites repeat their check for levels 1 to 7.
 */
#include "engine/core/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/visual/Camera.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"
#include "game/settlement/zombies/BulletMissile.hpp"
#include "game/settlement/zombies/FireTower.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class TownZombies : public Town {
protected:
    static VillagerAreaZombieSpawn& Spawner() { return The<VillagerAreaZombieSpawn>(); }
    static std::size_t Alive() { return Spawner().Zombies().size(); }

    // The spawner needs game time to fill, so a count compared with 20 means something only after
    // this wait.
    void EnterFilled(int level = 1) {
        Enter(level);
        ASSERT_TRUE(RunUntil(11, [] { return Alive() == 20; }));
    }
};

TEST_F(TownZombies, AZombieDiesAndPaysOnceAndIsReplacedLater) {
    EnterFilled();
    const BigAmount coins = Currency("Coin").Current();
    VillagerAreaZombie& zombie = *Spawner().GetRandomZombie();
    zombie.Death(1);
    zombie.Death(1);
    EXPECT_EQ(Currency("Coin").Current(), coins + 1);
    // The replacement is due between 44 and 46 seconds after the death: still 19 at the first
    // check, 20 again at the second.
    RunFor(44);
    EXPECT_EQ(Alive(), 19);
    RunFor(2);
    EXPECT_EQ(Alive(), 20);
}

TEST_F(TownZombies, ATownCanReplaceThemAtOnceAndPayNothing) {
    // The replacement text ends with the key that it replaces, so the colliders stay and the spawn
    // settings land just before them.
    Amend("town/zombies.json", R"("boxColliders")",
          R"("spawnContext": { "instantRespawn": true, "dropLoot": false }, "boxColliders")");
    EnterFilled();
    const BigAmount coins = Currency("Coin").Current();
    const BigAmount fuel = Currency("Fuel").Current();
    // No frame runs between the kills, so each replacement must come within the death itself; 20
    // zombies could not otherwise serve 100 kills.
    for (int kill = 0; kill < 100; ++kill) Spawner().GetRandomZombie()->Death(1);
    EXPECT_EQ(Alive(), 20);
    EXPECT_EQ(Currency("Coin").Current(), coins);
    EXPECT_EQ(Currency("Fuel").Current(), fuel);
}

TEST_F(TownZombies, AboutOneKillInTwentyFiveFindsAFuel) {
    Amend("town/zombies.json", R"("boxColliders")",
          R"("spawnContext": { "instantRespawn": true }, "boxColliders")");
    EnterFilled();
    int finds = 0;
    Currency("Fuel").OnIncrease.Add(Spawner(), [&](BigAmount amount) {
        EXPECT_EQ(amount, 1);
        ++finds;
    });
    for (int kill = 0; kill < 500; ++kill) Spawner().GetRandomZombie()->Death(1);
    // 500 kills at one in 25 give 20 finds on average, and chance may move that anywhere from 10
    // to 30.
    EXPECT_NEAR(finds, 20, 10);
}

TEST_F(TownZombies, NoneComesWhileTheTownIsBeingLeft) {
    EnterFilled();
    Spawner().GetRandomZombie()->Death(1);
    RunFor(44);
    // Raised just before the replacement is due, so the wait runs past that time; a null zombie
    // means that the 19 others are gone too.
    SceneBootstrapper::OnResetData.Raise();
    RunFor(2);
    EXPECT_EQ(Spawner().GetRandomZombie(), nullptr);
}

TEST_F(TownZombies, AFrontRadioWorkerFiresHarmlessMissiles) {
    EnterFilled();
    VillagerWorkshopAnim& worker = The<VillagerArea>().SpawnHuman(false)->WorkshopAnim();
    worker.InitFrontRadioWorkshop();
    const auto isFlying = [] {
        bool isAny = false;
        At("Bullet Missile").ForEachInChildren<BulletMissile>([&](const BulletMissile& missile) {
            isAny |= missile.Self().IsActive();
        });
        return isAny;
    };
    EXPECT_TRUE(RunUntil(2, isFlying));
    worker.StopAnim();
    // Lets missiles already in the air finish, so that the next check can only catch newly fired
    // ones.
    RunFor(2);
    EXPECT_FALSE(RunUntil(2, isFlying));
    EXPECT_EQ(Alive(), 20);
}

// Drawn, and not lost behind the workshop and the fence, for most of the way, for a player who looks there.
TEST_F(TownZombies, TheFrontRadiosMissilesAreSeenOnTheirWay) {
    EnterFilled(1);
    MakeTownBusy(2, 30);
    Script("drag 540 1500 540 600 0.5");
    int looks = 0;
    int seen = 0;
    const auto lookAt = [&](BulletMissile& missile) {
        if (!missile.Self().IsActive()) return;
        const Vec3 point = Camera::Main()->WorldToScreen(missile.Position());
        const glm::ivec2 pixel(Vec2(point) * Screen::PixelsPerUnit());
        auto& look = missile.Self().Get<ModelRenderer>();
        const Bitmap with = Device().Capture();
        // Two captures of the same moment, with and without the missile's model, differ at its
        // pixel only if the missile itself is what shows there. Enabling it again keeps later
        // looks valid.
        look.SetEnabled(false);
        const Bitmap without = Device().Capture();
        look.SetEnabled(true);
        // Screen heights count from the bottom and bitmap rows from the top: in a bitmap 960 high,
        // pixel.y 0 is row 959.
        const int row = with.size.y - 1 - pixel.y;
        ++looks;
        seen += with.At(pixel.x, row) != without.At(pixel.x, row) ? 1 : 0;
    };
    RunUntil(60, [&] {
        At("Bullet Missile").ForEachInChildren<BulletMissile>(lookAt);
        return looks >= 16;
    });
    ASSERT_GE(looks, 16);
    // More than half must be seen: 9 of 16 passes, 8 does not.
    EXPECT_GT(seen * 2, looks) << seen << " of " << looks;
}

class LaterTownOnAPhone : public TownZombies, public testing::WithParamInterface<int> {};

// In the town's first view they fly below the counters, as the zombies that they hit stand.
TEST_P(LaterTownOnAPhone, FiresTheFrontRadiosMissilesBelowTheCounters) {
    Device();
    Screen::SetPixels({540, 960});
    EnterFilled(GetParam());
    MakeTownBusy(2, 30);
    const float barsBottom = Rect::Of(At("Interface/Town/ProgressArea/LevelProgress")).ScreenBox().min.y;
    int looks = 0;
    int hidden = 0;
    // The largest towns' crews walk the furthest to the radio: Military's first rocket flies after a minute.
    RunUntil(90, [&] {
        At("Bullet Missile").ForEachInChildren<BulletMissile>([&](const BulletMissile& missile) {
            if (!missile.Self().IsActive()) return;
            ++looks;
            hidden += Camera::Main()->WorldToScreen(missile.Position()).y > barsBottom ? 1 : 0;
        });
        return looks >= 200;
    });
    ASSERT_GE(looks, 200);
    EXPECT_EQ(hidden, 0) << "of " << looks;
}

INSTANTIATE_TEST_SUITE_P(TownZombies, LaterTownOnAPhone, testing::Range(1, 8));

class LaterTown : public TownZombies, public testing::WithParamInterface<int> {};

// Its kill quest would otherwise block all later quests.
TEST_P(LaterTown, HasZombiesThatItsTowerCanShoot) {
    EnterFilled(GetParam());
    Spawner().GetRandomZombie()->OnSelect();
    EXPECT_TRUE(RunUntil(1, [] { return Alive() < 20; }));
}

INSTANTIATE_TEST_SUITE_P(TownZombies, LaterTown, testing::Range(1, 8));

}  // namespace
}  // namespace brindle
