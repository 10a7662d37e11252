/*
 * Plays the zombie hunt from its entry in the town: driving, fighting, loot, checkpoints, the
 * garage and the result panel. Tests set saves and balances before EnterHunt, then act through
 * scripted taps or straight on the manager, the vehicle and the cards. Drive makes one run up to
 * its stop and leaves the wave alive, KillAll finishes the wave, and Clear repeats both. Tests
 * that deal their own damage first call Disarm, so that rangers do not interfere. Results are read
 * from live pooled objects, balances, saved values and the text on screen.
 */
#include <functional>
#include <set>
#include <string_view>

#include "engine/core/Clock.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/hunt/areas/AreaManager.hpp"
#include "game/hunt/garage/RangerContainerUI.hpp"
#include "game/hunt/loot/LootUI.hpp"
#include "game/hunt/loot/PrizeZombieHunt.hpp"
#include "game/hunt/rangers/BulletZombieHunt.hpp"
#include "game/hunt/rangers/Ranger.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"
#include "game/hunt/vehicle/VehicleController.hpp"
#include "game/hunt/zombies/EnemyIndicatorManager.hpp"
#include "game/hunt/zombies/Zombie.hpp"
#include "tests/support/Town.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

// Distance the vehicle covers along x in one run. Three runs, the stretch between checkpoints,
// make 72.3.
constexpr float kPieceLength = 24.1F;
// Large enough to kill whatever takes it as damage, and to keep a vehicle alive through a wave
// when used as its health.
constexpr int kDeadly = 1'000'000;

class Hunt : public Town {
protected:
    // Also used to come back after Hide, so it must not enter the town again.
    void OpenHunt() { Script("tap-within 3 HuntButton\nwait 0.6"); }
    void EnterHunt() {
        Enter();
        OpenHunt();
    }

    /// Keeps the rangers out of a test that deals the damage itself.
    static void Disarm() { The<ZombieHuntUI>().ClearVehicleSlots(); }

    static ZombieHuntManager& Manager() { return The<ZombieHuntManager>(); }
    static Vec3 Carriage() { return The<VehicleController>().Position(); }
    static RangerCardDatabase& RangerCard(const std::string& name) {
        return Library::Load<RangerCardDatabase>("cards/rangers/" + name);
    }
    static VehicleCardDatabase& VehicleCard(const std::string& name) {
        return Library::Load<VehicleCardDatabase>("cards/vehicles/" + name);
    }

    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (const auto& scene : Scenes::All()) {
            scene->Root().ForEachInChildren<T>([&](T& one) {
                // Objects handed back to a pool can remain in the scene tree, so those that are
                // not live are left out.
                if (one.IsLive()) live.push_back(&one);
            });
        }
        return live;
    }

    // Takes a zombie from the pool and then overrides its place with an offset from the vehicle,
    // so distances in a test hold wherever the vehicle stands.
    static Zombie& Summon(int level, Vec3 fromVehicle) {
        Zombie& zombie = Manager().SpawnBossFromPool(level, 0);
        zombie.Self().SetPosition(Carriage() + fromVehicle);
        return zombie;
    }

    static void KillAll() {
        // Live returns a finished list, so a death that changes the scene cannot disturb the loop.
        for (Zombie* zombie : Live<Zombie>()) zombie->Damage(kDeadly);
    }

    /// One run, which stops with its wave still standing.
    void Drive() {
        // Each run brings its own fuel, which lets tests chain runs without watching the balance.
        Currency("Fuel").Increase(1);
        VehicleCard("Pickup").vehicleData.health = kDeadly;
        Manager().StartGame();
        // Disarm has to follow StartGame, because starting a run fills free seats with rangers.
        Disarm();
        RunUntil(7, [] { return !The<VehicleController>().IsMoving(); });
    }

    void Clear(int pieces) {
        for (int piece = 0; piece < pieces; ++piece) {
            Drive();
            KillAll();
        }
    }
};

TEST_F(Hunt, AZombieDiesPaysAndLeavesTheCountOnceHoweverManyBulletsReachIt) {
    EnterHunt();
    Disarm();
    Summon(0, {12, 0, 0});
    const Zombie& zombie = Summon(140, {0, 0, 5});
    // Three deadly bullets are fired within one frame, so later ones can arrive at a zombie that
    // is already dead. It must pay and be counted off once.
    for (int shot = 0; shot < 3; ++shot) {
        The<PoolManager>()
            .BulletPool()
            .PullAt<BulletZombieHunt>(Carriage() + kUp)
            .Init(zombie.Position(), kDeadly, 1);
    }
    RunFor(0.5);
    Summon(0, {-12, 0, 0}).Damage(5);
    EXPECT_FALSE(zombie.IsAlive());
    // The two still standing are the first zombie and the last one, which survives a hit of 5.
    EXPECT_EQ(Manager().AliveZombieCount(), 2);
    EXPECT_EQ(Currency("Star").Current(), 29);

    RunFor(2);
    EXPECT_FALSE(zombie.IsLive()) << "the corpse goes back to its pool";
    EXPECT_TRUE(Live<BulletZombieHunt>().empty());
    EXPECT_TRUE(Live<PrizeZombieHunt>().empty());
}

TEST_F(Hunt, SixTapsKillTheWeakestZombie) {
    EnterHunt();
    Disarm();
    const Zombie& zombie = Summon(0, {5, 0, 0});
    for (int tap = 0; tap < 6; ++tap) {
        // Checked before each tap, so five taps must not be enough, while the sixth must kill.
        EXPECT_TRUE(zombie.IsAlive());
        // The point is worked out anew for each tap because the zombie can move between them. It
        // is raised by kUp to aim at the body instead of the ground.
        const Vec3 point = Manager().ZombieHuntCamera().WorldToScreen(zombie.Position() + kUp);
        Script(fmt::format("touch {} {}", point.x, point.y));
    }
    EXPECT_FALSE(zombie.IsAlive());
}

TEST_F(Hunt, KillsPayMoneyByTheTownsIncomeAndTheAdvertPaysTheTotalsAgain) {
    PresetCurrency("Ticket", 1);
    EnterHunt();
    Money().SetCurrent(0);
    // With this income, money arrives in lots of 220.
    GameFunc::GetAllProductionIncome.Provide(Manager(), [] { return BigAmount(100); });
    for (int kill = 0; kill < 200; ++kill) Manager().GiveZombieLoot(Carriage(), 6);
    Manager().GiveStarReward(10);
    const int money = Money().Current().ToInt();
    const int coins = Currency("Coin").Current().ToInt();
    EXPECT_EQ(money % 220, 0);
    // Loot is random: 200 kills should bring about 20 lots of money and about 20 coins, and a
    // margin of 12 accepts 8 to 32.
    EXPECT_NEAR(money / 220.0, 20, 12);
    EXPECT_NEAR(coins, 20, 12);

    The<Vehicle>().TakeDamage({kDeadly, {}});
    Script("tap-within 3 HuntResult/Card/Body/Double");
    // The kills gave 400 stars, 2 apiece, and the advert pays those again. The 10 from
    // GiveStarReward are not doubled, which makes 810.
    EXPECT_EQ(Currency("Star").Current(), 2 * 400 + 10);
    EXPECT_EQ(Currency("Coin").Current(), 2 * coins);
    EXPECT_EQ(Money().Current(), 2 * money);
}

TEST_F(Hunt, AKillsMoneyIsLabelledInFull) {
    EnterHunt();
    GameFunc::GetAllProductionIncome.Provide(Manager(), [] { return BigAmount(1'000'000); });
    for (int kill = 0; kill < 200; ++kill) Manager().GiveZombieLoot(Carriage(), 6);
    RunFor(0.9);
    std::set<std::string> labels;
    for (const LootUI* label : Live<LootUI>()) {
        labels.insert(label->Self().FindChild("Value")->Get<Text>().PlainText());
    }
    // Chance decides which labels are up, so the set may hold more than these three. The money
    // label must spell out its digits, unlike the counters, which shorten large amounts.
    EXPECT_THAT(labels, testing::IsSupersetOf({"+2", "+1", "+2197225"}));
}

TEST_F(Hunt, AZombieInReachHitsOnceASecondUntilTheVehicleCrashesOnce) {
    EnterHunt();
    Disarm();
    VehicleCard("Pickup").vehicleData.health = 200;
    int deaths = 0;
    GameEvents::OnVehicleDie.Add(Manager(), [&] { ++deaths; });
    // At a health of 200 a hit of 30 gives 85% and a second one 70%. The first must land within
    // 0.9 seconds and the second by 1.1.
    Summon(145, {0, 0, 1.9F});
    RunFor(0.9);
    EXPECT_TRUE(Shows("85%"));
    RunFor(0.2);
    EXPECT_TRUE(Shows("70%"));
    // The weight equals the share of health lost: 60 of 200.
    EXPECT_NEAR(The<Vignette>().Weight(), 0.3F, 1e-4F);

    RunUntil(6, [] { return !The<Vehicle>().IsAlive(); });
    // Seven hits of 30 come to 210, more than the vehicle had, yet the label stops at 0%.
    EXPECT_EQ(At("Healthbar/Label").Get<Text>().GetText(), "0%");
    // Damage to a wreck must not raise the event again, so deaths stays at 1.
    The<Vehicle>().TakeDamage({1, {}});
    EXPECT_FALSE(Manager().CanStartGame());
    RunFor(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Shows("Hunt report"));
}

TEST_F(Hunt, ALostRunPutsItsControlsAwayForTheResultPanel) {
    EnterHunt();
    // Two cleared stops and a third with its wave alive lead to the forced fight, which puts up
    // the Clear all text. With no fuel left the GetFuel offer is on screen as well, so the crash
    // has both to put away.
    Clear(2);
    Drive();
    Currency("Fuel").SetCurrent(0);
    Manager().TryOfferFuel();
    Script("until 1 Clear all\nexpect-target GetFuel");
    The<Vehicle>().TakeDamage({kDeadly, {}});
    Script("until 3 Hunt report\nwait 1\nexpect-no Clear all\nexpect-no START\nexpect-no-target GetFuel");
    // Claiming the result brings back the start button and, since the fuel is still 0, the offer.
    Script("tap HuntResult/Card/Body/Claim\nwait 3\nexpect-target Launch/Start\nexpect-target GetFuel");
}

// A head is 0.76 wide: a wave that has gathered round the vehicle stands that far apart, not in one heap.
TEST_F(Hunt, AWaveGatheredRoundTheVehicleStandsAHeadsWidthApart) {
    constexpr float kHeadWidth = 0.76F;
    constexpr double kGatherSeconds = 8;
    constexpr int kGlances = 12;
    EnterHunt();
    Drive();
    RunFor(kGatherSeconds);

    float closest = std::numeric_limits<float>::max();
    std::size_t gathered = 0;
    // Twelve glances a quarter of a second apart cover three seconds. The smallest gap of them all
    // is kept, so a single moment of overlap fails the test.
    for (int glance = 0; glance < kGlances; ++glance) {
        RunFor(0.25);
        std::vector<const Zombie*> wave;
        for (const Zombie* zombie : Live<Zombie>()) {
            // A corpse is live until it returns to its pool, but it no longer has to keep its
            // distance.
            if (zombie->IsAlive()) wave.push_back(zombie);
        }
        gathered = std::max(gathered, wave.size());
        for (std::size_t first = 0; first < wave.size(); ++first) {
            for (std::size_t second = first + 1; second < wave.size(); ++second) {
                closest = std::min(
                    closest, glm::distance(OnMap(wave[first]->Position()), OnMap(wave[second]->Position())));
            }
        }
    }
    // A small or scattered wave would meet the spacing rule without proving anything, so at least
    // 20 must have been alive at one glance.
    EXPECT_GE(gathered, 20U);
    EXPECT_GE(closest, kHeadWidth);
}

TEST_F(Hunt, ABossLeftBehindVanishesUnpaidWithItsBarAndItsIndicator) {
    EnterHunt();
    Disarm();
    Manager().StartRoutine(Manager().SpawnBoss(160, 2));
    RunFor(2.1);
    ASSERT_TRUE(Shows("100%"));
    // The boss is the sole zombie so far, which makes it the first in the list; near has to be
    // summoned after this line. The two stand at 15.1 and 14.9, just either side of the distance
    // at which a stop leaves a zombie behind.
    Live<Zombie>().at(0)->Self().SetPosition(Carriage() + Vec3(0, 0, 15.1F));
    const Zombie& near = Summon(0, {0, 0, 14.9F});
    GameEvents::OnVehicleStop.Raise();
    RunFrames();

    EXPECT_TRUE(near.IsAlive());
    EXPECT_EQ(Manager().AliveZombieCount(), 1);
    EXPECT_TRUE(Live<BossHealthbar>().empty());
    // The remaining indicator goes with the one zombie still alive.
    EXPECT_EQ(Live<Indicator>().size(), 1);
    EXPECT_EQ(Currency("Star").Current(), 0);
}

TEST_F(Hunt, EachStopThatLeftZombiesOwesABonusAndACheckpointWaitsForThemAll) {
    EnterHunt();
    for (int piece = 0; piece < 3; ++piece) Drive();
    EXPECT_TRUE(Manager().IsInForcedCombat());
    // With fuel in hand, the button can be disabled just because of the fight.
    Currency("Fuel").Increase(1);
    EXPECT_FALSE(The<ZombieHuntUI>().StartButton().IsInteractable());
    // The third stop is a checkpoint, but its position is not saved while zombies stand.
    EXPECT_EQ(BrindleSave::Load("vehicle_position", 0.0F), 0);

    int bonuses = 0;
    // Counts increases of exactly 10, the size of a clear bonus, to tell them from the stars that
    // kills pay.
    Currency("Star").OnIncrease.Add(Manager(), [&](BigAmount stars) { bonuses += stars == 10 ? 1 : 0; });
    KillAll();
    // The first two stops were left with zombies and owe a bonus each. The third, the checkpoint
    // itself, adds none.
    EXPECT_EQ(bonuses, 2);
    EXPECT_GT(Currency("Gem").Current(), 0);
    EXPECT_TRUE(The<ZombieHuntUI>().StartButton().IsInteractable());
    EXPECT_NEAR(BrindleSave::Load("vehicle_position", 0.0F), 3 * kPieceLength, 0.01F);
}

TEST_F(Hunt, LeavingAtAnyMomentLeavesNothingBehindAndResumesAtTheCheckpoint) {
    const auto crash = [this](double seconds) {
        Drive();
        The<Vehicle>().TakeDamage({kDeadly, {}});
        RunFor(seconds);
    };
    // A map runs through its keys in alphabetical order, so the crash comes first and the result
    // panel last. Each moment starts from the state that the previous pass left, which is why
    // every pass must end ready to start at the same checkpoint.
    const std::map<std::string, std::function<void()>> moments{
        {"driving", [this] { Script("tap Launch/Start\nwait 3"); }},
        {"forced combat", [this] { Clear(2), Drive(); }},
        {"crash", [&] { crash(0.3); }},
        {"result panel", [&] { crash(2); }},
    };
    EnterHunt();
    Clear(3);
    RunFor(1);
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        The<ZombieHuntUI>().Hide();
        RunFrames(2);
        EXPECT_TRUE(Live<Zombie>().empty());
        EXPECT_TRUE(Live<PrizeZombieHunt>().empty());
        // Long enough for a report already under way after a crash to appear, if leaving had not
        // cancelled it.
        RunFor(2);
        EXPECT_FALSE(Shows("Hunt report"));
        EXPECT_EQ(Device().Audio().Loops().size(), 1) << "only the music";

        OpenHunt();
        Script("until 1 1.2\nexpect-no Clear all\nexpect-target RangersTab");
        // Runs made since the checkpoint do not count: the vehicle is back at 72.3.
        EXPECT_NEAR(Carriage().x, 3 * kPieceLength, 0.01F);
        EXPECT_TRUE(Live<LootUI>().empty());
        EXPECT_TRUE(Manager().CanStartGame());
    }
}

TEST_F(Hunt, LeavingJustAfterTheBossStillOpensTheChest) {
    // Index 2 is the last stage of the area, so three cleared stops end in its boss and the chest.
    PresetSave("Area_Meadow_stageIndex", 2);
    EnterHunt();
    Clear(3);
    Script("tap TownButton\nuntil 2 Tap the chest\nwait 1\nexpect-no Hunt report");
}

TEST_F(Hunt, TheGarageShutsForARunAndNoRunStartsBehindTheResultPanel) {
    PresetSave("Area_Meadow_stageIndex", 2);
    EnterHunt();
    VehicleCard("Pickup").vehicleData.health = kDeadly;
    Script("tap Launch/Start\nexpect-no-target Vehicles/Details\nexpect-no-target Vehicles/Next");
    RunUntil(7, [] { return !The<VehicleController>().IsMoving(); });
    KillAll();
    // Clearing a stop in the middle of a stage frees the start button, but the garage stays shut
    // until the run is over.
    Script("expect-target Launch/Start\nexpect-no-target Vehicles/Details");

    Clear(2);
    const BigAmount fuel = Currency("Fuel").Current();
    // Fuel must be left over, or the missing start button could be put down to an empty tank. The
    // unchanged balance at the end proves that no run began.
    ASSERT_GE(fuel, 1);
    Script("expect-no-target Launch/Start\nuntil 2 Tap the chest\nexpect-no-target Launch/Start");
    EXPECT_EQ(Currency("Fuel").Current(), fuel);
}

TEST_F(Hunt, ADetailsCardHidesTheStartButtonUntilItCloses) {
    EnterHunt();
    // A ranger's card and a vehicle's card both have to hide the button and give it back.
    for (const auto* open : {"tap RangersTab\ntap Scout", "tap VehiclesTab\ntap Vehicles/Details"}) {
        Script(fmt::format("{}\nwait 0.6\nexpect-no START", open));
        Script("tap Card/Close\nwait 0.6\nexpect START");
    }
}

TEST_F(Hunt, TheRangersRowPointsOnWhileRangersWaitBeyondItsEdge) {
    EnterHunt();
    Script("tap RangersTab\nwait 0.6");
    const auto points = [] { return At("Rangers/More").Get<CanvasGroup>().Alpha() > 0; };
    EXPECT_TRUE(points());
    // A finger's sweep to the far end.
    const Box2 row = Rect::Of(At("Garage/Rangers")).ScreenBox();
    const float y = row.Center().y;
    for (int sweep = 0; sweep < 3; ++sweep) {
        // The finger starts and ends 40 pixels inside the row, and the wait lets the scroll settle
        // before the next sweep or check.
        Script(fmt::format("drag {} {} {} {} 0.3\nwait 1.5", row.max.x - 40, y, row.min.x + 40, y));
    }
    EXPECT_FALSE(points());
    Script(fmt::format("drag {} {} {} {} 0.3\nwait 1.5", row.min.x + 40, y, row.max.x - 40, y));
    EXPECT_TRUE(points());
}

// A squat screen gives the interface more of its height. Whatever the shape, and after the screen changes,
// the waiting vehicle stands wholly between the area's name and START, and a stopped one over START, which
// comes back at each stop of a run where it stood. Closer than a third of its own height, it looks as if it
// sat on START.
TEST_F(Hunt, TheVehicleStandsClearOfStartWaitingAndDrivingOnEveryScreen) {
    // The first shape comes again at the end, so returning to a screen already used is checked
    // too.
    const std::vector<glm::ivec2> screens{{768, 1024}, {540, 960}, {540, 1170}, {540, 1260}, {768, 1024}};
    const auto startTop = [] { return The<ZombieHuntUI>().StartButton().GetRect().ScreenBox().max.y; };
    // Where the pickup shows on each screen, from its wheels to its roof: it points up the road, along x.
    const auto onEachScreen = [&](std::string_view moment, const std::function<void(const Box2&)>& check) {
        for (const glm::ivec2 pixels : screens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", moment, pixels.x, pixels.y));
            Screen::SetPixels(pixels);
            RunFor(1);
            const Camera& camera = Manager().ZombieHuntCamera();
            // The box starts inside out, so the first corner projected replaces both its limits.
            Box2 box{Vec2(kDeadly), Vec2(-kDeadly)};
            for (const float x : {-1.8F, 1.8F}) {
                for (const float y : {0.0F, 1.6F}) {
                    for (const float z : {-1.0F, 1.0F}) {
                        const Vec2 corner(camera.WorldToScreen(Carriage() + Vec3(x, y, z)));
                        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
                    }
                }
            }
            check(box);
        }
    };
    // What is said at a stop or once a stage is cleared stands over the vehicle and under the road's
    // progress; a stage's two lines, at 3:4, only when they shrink a little.
    const auto announced = [this](const std::string& line) {
        Manager().AnnounceOverVehicle(line);
        RunFor(1.5);
        const std::string firstLine = line.substr(0, line.find('\n'));
        const std::vector<SeenText> texts = Sight::Texts();
        // Only the first line is searched for. The texts were collected beforehand, so the
        // announcement can be taken down before the result is used.
        const auto said = std::find_if(texts.begin(), texts.end(), [&](const SeenText& seen) {
            return seen.text.starts_with(firstLine);
        });
        The<ZombieHuntUI>().SetEndPhaseText(false);
        if (said == texts.end()) ADD_FAILURE() << "no " << firstLine;
        // With the text missing, an empty box stands in, so the test records its failure without
        // reading past the end of the list.
        const Box2 box = said == texts.end() ? Box2{} : said->rect;
        EXPECT_LT(box.max.y, Rect::Of(At("Interface/Hunt/ProgressArea")).ScreenBox().min.y) << firstLine;
        return box;
    };
    Device();
    Screen::SetPixels(screens.front());
    EnterHunt();
    onEachScreen("waiting", [&](const Box2& vehicle) {
        const float nameBottom = Rect::Of(At("Interface/Hunt/AreaName")).ScreenBox().min.y;
        EXPECT_GT(nameBottom - vehicle.max.y, vehicle.Size().y / 3);
        EXPECT_GT(vehicle.min.y - startTop(), vehicle.Size().y / 3);
        const Box2 said =
            announced(fmt::format("Stage Cleared!{}", ZombieHuntUI::GetProgressSavedTextData()));
        EXPECT_GT(said.min.y, vehicle.max.y);
    });
    Drive();
    onEachScreen("at a stop", [&](const Box2& vehicle) {
        EXPECT_GT(vehicle.min.y - startTop(), vehicle.Size().y / 3);
        EXPECT_GT(announced("Clear Bonus").min.y, vehicle.max.y);
    });
}

TEST_F(Hunt, AnUpgradeAddsItsHealthToTheVehicleAtOnce) {
    PresetCurrency("Star", 10'000);
    EnterHunt();
    Disarm();
    const VehicleCardDatabase& pickup = VehicleCard("Pickup");
    const int health = pickup.vehicleData.health;
    // Leaves 10 health. If an upgrade raised the full health from 100 to 120, the vehicle would
    // then have 30, and the hit of 20 below would bring it back to 10 of 120. Without the added
    // health that hit would destroy it.
    The<Vehicle>().TakeDamage({health - 10.0F, {}});
    Script("tap Vehicles/Details\nwait 0.6\ntap VehicleDetails/Card/Body/Upgrade");
    const int upgraded = pickup.vehicleData.health;
    ASSERT_GT(upgraded, health);

    The<Vehicle>().TakeDamage({static_cast<float>(upgraded - health), {}});
    EXPECT_TRUE(The<Vehicle>().IsAlive());
    EXPECT_NEAR(The<Vehicle>().GetHealthRatio(), 10.0F / static_cast<float>(upgraded), 1e-5F);
}

TEST_F(Hunt, AnUpgradeShowsWhatItRaisesAndThenBringsJustThat) {
    PresetCurrency("Star", 10'000);
    EnterHunt();
    // "now<sprite=0><color=...>next": the figure after the tags is what the upgrade promises.
    const auto promised = [](std::string_view path) {
        const std::string text = At(path).Get<Text>().GetText();
        EXPECT_NE(text.find("<sprite=0>"), std::string::npos) << path << " shows no gain: " << text;
        return text.substr(text.rfind('>') + 1);
    };
    // Takes the current figure, up to the first tag. For "10<sprite=0><color=...>12" it gives 10,
    // where promised gives 12.
    const auto shown = [](std::string_view path) {
        const std::string text = At(path).Get<Text>().GetText();
        return text.substr(0, text.find('<'));
    };
    const std::pair<const char*, std::vector<std::string>> panels[] = {
        {"tap VehiclesTab\ntap Vehicles/Details",
         {"VehicleDetails/Card/Body/Stats/Health/Value", "Armor/Value"}},
        {"tap RangersTab\ntap Scout", {"RangerDetails/Card/Body/Stats/Damage/Value"}},
    };
    for (const auto& [open, figures] : panels) {
        SCOPED_TRACE(open);
        Script(fmt::format("{}\nwait 0.6", open));
        std::vector<std::string> promises;
        // The promises have to be read before the tap, since the upgrade replaces them with those
        // of the next level.
        for (const std::string& figure : figures) promises.push_back(promised(figure));
        Tap("Card/Body/Upgrade");
        for (std::size_t index = 0; index < figures.size(); ++index) {
            EXPECT_EQ(shown(figures[index]), promises[index]) << figures[index];
        }
        Script("tap Card/Close\nwait 0.6");
    }
}

TEST_F(Hunt, AfterTenAreasTheVehicleStillStopsOnItsMark) {
    // Cuts the waves down to a single zombie, which keeps thirty-odd stops affordable along with
    // the faster clock.
    Amend("scenes/ZombieHunt.json", R"("volume")", R"("zombieSpawnCount": [1, 1], "volume")");
    EnterHunt();
    Clock::SetTimeScale(17);
    Clear(10 * Area::kPieces);
    EXPECT_EQ(The<AreaManager>().CurrentAreaIndex(), 10);
    // Compares the vehicle with the area it is in, so small errors adding up over many runs would
    // show.
    EXPECT_NEAR(Carriage().x, The<AreaManager>().CurrentActiveArea().Position().x, 0.1F);
    // Areas already passed must not pile up: two remain, however far the road goes.
    EXPECT_EQ(At("Road/Areas").Children().size(), 2);
    Script("until 2 11.1");
}

TEST_F(Hunt, SavedIndexesOutsideTheirListsAreBroughtIntoRange) {
    PresetSave("Area_Meadow_stageIndex", 7);
    PresetSave("zm_current_area_index", -3);
    PresetSave("SelectCountVehicle", 40);
    EnterHunt();
    // Stage index 7 becomes the last stage, area index -3 the first area and vehicle 40 the Old
    // Pickup. One warning is logged for each.
    Script("until 1 1.3\nexpect Old Pickup");
    EXPECT_EQ(Logged("is out of range: using"), 3);
    EXPECT_TRUE(Manager().CanStartGame());
}

TEST_F(Hunt, ARunFillsFreeSeatsWithTheBestRangersAndNoMore) {
    EnterHunt();
    for (const char* name : {"Dusty", "Nova", "Sarge"}) RangerCard(name).SetUnlock();
    Manager().StartGame();
    const auto& tiles = The<ZombieHuntUI>().RangerTiles();
    // The best ranger sits in the first tile. The pickup seats two, so the third, Sarge, stays
    // behind and adding one more is refused.
    EXPECT_EQ(tiles[0]->GetRangerCard().Name(), "Nova");
    EXPECT_EQ(tiles[2]->GetRangerCard().Name(), "Sarge");
    EXPECT_FALSE(tiles[2]->IsEquipped());
    EXPECT_FALSE(The<Vehicle>().AddRangerToVehicle(RangerCard("Sarge").rangerObj));
    EXPECT_EQ(Live<Ranger>().size(), 2);

    // As a damaged save might have it.
    RangerCard("Dusty").rangerData.isEquipped = true;
    The<ZombieHuntUI>().Hide();
    OpenHunt();
    EXPECT_EQ(The<ZombieHuntUI>().GetEquippedRangerCards().size(), 2);
    Script("tap RangersTab\ntap Sarge\nwait 0.6\nexpect Full\ntap RangerDetails/Card/Body/Equip");
    EXPECT_FALSE(RangerCard("Sarge").rangerData.isEquipped);
}

TEST_F(Hunt, TheGarageAlwaysShowsWhoRides) {
    EnterHunt();
    Script(
        "tap Vehicles/Details\nwait 0.6\nexpect Selected\ntap VehicleDetails/Card/Body/Equip\ntap "
        "VehicleDetails/Card/Close");
    EXPECT_EQ(Live<Ranger>().size(), 1) << "the selected vehicle was not chosen again";

    // Equip on a ranger who already rides takes him off, and starting a run then fills the free
    // seat again.
    Script("tap RangersTab\ntap Scout\nwait 0.6\ntap RangerDetails/Card/Body/Equip\ntap VehiclesTab");
    EXPECT_TRUE(Live<Ranger>().empty());
    Script("tap Launch/Start\nwait 0.1");
    EXPECT_EQ(Live<Ranger>().size(), 1);
    The<ZombieHuntUI>().EnableInventory();
    Script("wait 0.6\ntap RangersTab");
    EXPECT_TRUE(At("Scout/Tick").IsActive());
    RunFor(7);
    EXPECT_EQ(Live<Ranger>().size(), 1);
    // A reload, and below it leaving and returning, must neither lose the ranger nor seat a second
    // copy, and the tick has to agree with the seat.
    The<ZombieHuntUI>().ReloadScene();
    RunFor(1);
    EXPECT_EQ(Live<Ranger>().size(), 1);
    EXPECT_TRUE(At("Scout/Tick").IsActive());
    The<ZombieHuntUI>().Hide();
    OpenHunt();
    EXPECT_EQ(Live<Ranger>().size(), 1);
    EXPECT_TRUE(At("Scout/Tick").IsActive());
}

TEST_F(Hunt, ALockedVehicleCanOnlyBeLookedAtAndBoughtAndAnUpgradeIsPaidOnce) {
    PresetCurrency("Star", 10'000);
    EnterHunt();
    VehicleCardDatabase& jeep = VehicleCard("Jeep");
    const auto shownFigures = [] {
        std::string figures;
        for (const char* figure :
             {"Picture/Level", "Stats/Health/Value", "Stats/Armor/Value", "Upgrade/Price/Value"}) {
            // What it has now, without the gain that an owned vehicle's figures also show.
            const std::string text =
                At(std::string("VehicleDetails/Card/Body/") + figure).Get<Text>().GetText();
            figures += text.substr(0, text.find('<')) + " ";
        }
        return figures;
    };
    Script("tap Vehicles/Next\ntap Picture/Info\nwait 0.6\nexpect Locked\nexpect Level 1");
    // Kept for comparison: the locked card already shows level 1, although the stored level is 0.
    const std::string onOffer = shownFigures();
    EXPECT_FALSE(At("VehicleDetails/Card/Body/Upgrade").Get<Button>().IsInteractable());
    EXPECT_FALSE(At("VehicleDetails/Card/Body/Equip").Get<Button>().IsInteractable());
    Script("tap VehicleDetails/Card/Close\ntap Vehicles/Buy");
    // Raising the events directly goes round the disabled buttons, so the card itself has to
    // refuse while the vehicle is locked.
    jeep.Upgrade.Raise();
    jeep.Equip.Raise();
    EXPECT_EQ(jeep.vehicleData.level, 0);
    EXPECT_EQ(BrindleSave::Load("SelectCountVehicle", 0), 0);

    // Exactly the price, so a balance of 0 at the end shows that buying was charged once.
    Currency("Gem").SetCurrent(jeep.buyCost);
    Script("tap Vehicles/Buy\ntap Vehicles/Details\nwait 0.6");
    EXPECT_EQ(shownFigures(), onOffer) << "a locked vehicle shows what buying it brings";
    Tap("VehicleDetails/Card/Close");
    // Read before the upgrade, which may set a new cost for the next level.
    const BigAmount cost = jeep.vehicleData.cost;
    Script("tap Vehicles/Details\nwait 0.6\ntap VehicleDetails/Card/Body/Upgrade");
    // Buying makes the level 1 and a single upgrade makes it 2. Opening the card twice must not
    // make one tap count double.
    EXPECT_EQ(jeep.vehicleData.level, 2);
    EXPECT_EQ(Currency("Star").Current(), 10'000 - cost);
    EXPECT_EQ(Currency("Gem").Current(), 0);

    Tap("VehicleDetails/Card/Body/Equip");
    // The newly chosen vehicle starts with all its seats free, and Scout, who rode in the pickup,
    // is no longer marked as equipped.
    EXPECT_EQ(The<Vehicle>().GetAvailableSlotCount(), jeep.vehicleData.capacity);
    EXPECT_FALSE(RangerCard("Scout").rangerData.isEquipped);
}

}  // namespace

}  // namespace brindle
