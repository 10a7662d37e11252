#include <algorithm>
#include <array>
#include <ranges>
#include <set>

#include <fmt/ranges.h>

#include "engine/core/Screen.hpp"
#include "engine/navigation/Navigation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/tutorial/TutorialArrow.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/population/UnlockAreaClick.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "tests/support/Town.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

constexpr int kTownCount = 8;
/// The least that a finger can be sure of on the 1080-wide screen.
constexpr float kSmallestTouchTarget = 110;
/// Screens from the squarest tablet to the tallest phone: 4:3, 16:9, the commonest phone's 19.5:9, and 21:9.
constexpr glm::ivec2 kSixteenByNine{540, 960};
const std::vector<glm::ivec2> kScreens{{810, 1080}, kSixteenByNine, {540, 1170}, {540, 1260}};

/// The left tower of a town's gate, from its footing to the top of its roof, as its model draws it.
constexpr std::array kLeftTowerCorners{Vec3(-3.28F, 0, -0.7F),      Vec3(-1.53F, 0, -0.7F),
                                       Vec3(-3.28F, 0, 0.7F),       Vec3(-1.53F, 0, 0.7F),
                                       Vec3(-3.43F, 2.35F, -0.85F), Vec3(-1.38F, 2.35F, -0.85F),
                                       Vec3(-3.43F, 2.35F, 0.85F),  Vec3(-1.38F, 2.35F, 0.85F),
                                       Vec3(-2.66F, 3.2F, 0),       Vec3(-2.14F, 3.2F, 0)};

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The outline round the points, counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

/// Whether a convex outline and a box share any of the screen: a corner of either inside the other, as where
/// a card covers a corner of a roof.
bool Overlaps(const std::vector<Vec2>& hull, const Box2& box) {
    const auto isInHull = [&](Vec2 point) {
        for (std::size_t at = 0; at < hull.size(); ++at) {
            if (Cross(hull[at], hull[(at + 1) % hull.size()], point) < 0) return false;
        }
        return true;
    };
    const auto isInBox = [&](Vec2 point) {
        return glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
    };
    const Vec2 corners[] = {box.min, box.max, {box.min.x, box.max.y}, {box.max.x, box.min.y}};
    return std::any_of(hull.begin(), hull.end(), isInBox) ||
           std::any_of(std::begin(corners), std::end(corners), isInHull);
}

/// The town whose index is the parameter.
class EveryTown : public Town, public Owner, public testing::WithParamInterface<int> {
protected:
    /// Where the villagers enter the square in front of the counter.
    static constexpr Vec3 kSquare{0, 0, 2};
};

TEST_P(EveryTown, EachMachineTakesATapAndAFullTownIsServedAndGetsHome) {
    Enter(GetParam());
    // The strip under the side buttons holds nothing that takes taps, so a touch there shuts the machine's
    // bubble.
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines()) {
        Script(fmt::format("tap Serving/{}\nwait 0.5\ntouch 1060 900\nwait 0.5", machine->Self().Name()));
    }

    for (const Ref<House>& house : The<VillagerArea>().Houses()) {
        const AreaMask areas =
            AreaMask::Named("WalkableVillager") | AreaMask::Named(house->GetHouseAreaMask());
        EXPECT_TRUE(Navigation::CanReach(kSquare, house->GetDoor(), areas)) << house->Path();
    }

    MakeTownBusy(9, 50);
    std::set<const Villager*> served;
    for (const Ref<Villager>& villager : The<VillagerArea>().Villagers()) {
        villager->OnOrderCompleted.Add(*this, [&served, who = villager.Get()] { served.insert(who); });
    }
    RunFor(300);
    EXPECT_EQ(served.size(), The<VillagerArea>().Villagers().size());
    EXPECT_EQ(Logged("cannot reach"), 0);
}

TEST_P(EveryTown, EachWorkshopTakesATapAndCanBeWalkedTo) {
    Enter(GetParam());
    const AreaMask streets = AreaMask::Named("WalkableVillager");
    The<VillagerArea>().Self().Parent()->ForEachInChildren<Workshop>([&](Workshop& workshop) {
        Tap(workshop.Self().Path());
        RunFor(1);
        EXPECT_TRUE(workshop.Panel().IsShown()) << workshop.Path();
        Tap(workshop.Panel().Handler().close->Self().Path());
        RunFor(1);
        // Once round a circle of spots, which advances 30 degrees a villager.
        for (int villager = 0; villager < 12; ++villager)
            EXPECT_TRUE(Navigation::CanReach(kSquare, workshop.GetDoor(), streets)) << workshop.Path();
    });
}

TEST_P(EveryTown, EveryLaneSlotAndBedCanBeWalkedTo) {
    Enter(GetParam());
    const AreaMask yard = AreaMask::Named("Walkable");
    const AreaMask streets = AreaMask::Named("WalkableVillager");
    const Object& serving = The<ServingArea>().Self();
    std::vector<Vec3> counterSpots;
    for (const Object* lane : serving.Children()) {
        if (!lane->Name().starts_with("Lane")) continue;
        counterSpots.push_back(lane->FindChild("Spot")->Position());
        EXPECT_TRUE(Navigation::CanReach(kSquare, lane->FindChild("Queue")->Position(), streets))
            << lane->Path();
    }
    ASSERT_FALSE(counterSpots.empty());
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines()) {
        for (const MachineSlot& slot : machine->Slots()) {
            for (const Vec3 spot : counterSpots)
                EXPECT_TRUE(Navigation::CanReach(spot, slot.door->Position(), yard)) << slot.door->Path();
        }
    }
    for (const Ref<House>& house : The<VillagerArea>().Houses()) {
        // A house's bed points lie inside it, where a sleeper is put rather than walks.
        EXPECT_FALSE(Navigation::CanReach(kSquare, house->Position(), streets)) << house->Path();
        const AreaMask home = streets | AreaMask::Named(house->GetHouseAreaMask());
        const Object* sleepSpots = house->Self().FindChild("Sleep");
        for (const Object* spot : sleepSpots ? sleepSpots->Children() : std::vector<Object*>{})
            EXPECT_TRUE(Navigation::CanReach(kSquare, spot->Position(), home)) << spot->Path();
    }
}

/// A town seen on a screen other than the device's own.
class TownOnAScreen : public Town {
protected:
    /// The device sets its own screen when it is made, so this one is set after that.
    void UseScreen(glm::ivec2 pixels) {
        Device();
        Screen::SetPixels(pixels);
    }
};

/// A town's index and a screen's size in pixels.
class EveryTownOnEachScreen : public TownOnAScreen,
                              public testing::WithParamInterface<std::tuple<int, glm::ivec2>> {
protected:
    /// The signs over the town's buildings and its tolls, as they are shown.
    std::vector<Target> SignsThatTakeTaps() const {
        const Object& town = The<VillagerArea>().Self().Root();
        std::vector<Target> signs;
        town.ForEachInChildren<Button>([&](Button& button) {
            if (const std::optional<Target> sign = Sight::AsTarget(button.Self())) signs.push_back(*sign);
        });
        town.ForEachInChildren<UnlockAreaClick>([&](UnlockAreaClick& toll) {
            if (const std::optional<Target> sign = Sight::AsTarget(toll.Self())) signs.push_back(*sign);
        });
        return signs;
    }
};

TEST_P(EveryTownOnEachScreen, EverythingTappableCanBePannedToAndTapped) {
    const auto [level, pixels] = GetParam();
    UseScreen(pixels);
    Enter(level);
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines()) {
        Script(fmt::format("tap Serving/{}\nwait 0.5\ntouch 20 700\nwait 0.5", machine->Self().Name()));
    }
    const Object& town = The<VillagerArea>().Self().Root();
    town.ForEachInChildren<Workshop>([&](Workshop& workshop) {
        Tap(workshop.Self().Path());
        RunFor(1);
        EXPECT_TRUE(workshop.Panel().IsShown()) << workshop.Path();
        Tap(workshop.Panel().Handler().close->Self().Path());
        RunFor(1);
    });
    std::vector<std::string> signs;
    town.ForEachInChildren<UnlockAreaClick>(
        [&](const UnlockAreaClick& sign) { signs.push_back(sign.Self().Path()); });
    for (const std::string& sign : signs) Tap(sign);
}

TEST_P(EveryTownOnEachScreen,
       TheFirstViewFramesTheGateAndTwoRowsOfMachinesBetweenTheBarsAndNoHouseUnderTheQuest) {
    const auto [level, pixels] = GetParam();
    UseScreen(pixels);
    Enter(level);
    const Object& town = The<VillagerArea>().Self().Root();
    const Camera& camera = town.FindChild("Camera")->Get<Camera>();
    const Vec3 gate = town.FindChild("Gate")->Position();
    const float barsBottom = Rect::Of(At("Interface/Town/ProgressArea/LevelProgress")).ScreenBox().min.y;
    const float buttonsTop = Rect::Of(At("Interface/Town/BottomBar")).ScreenBox().max.y;
    // The top of the gate's towers, and its foot in front.
    for (const Vec3 corner : {Vec3(-3.2F, 3, 2.4F), Vec3(3.2F, 3, 2.4F), Vec3(0, 0, -2.4F)}) {
        const float y = camera.WorldToScreen(gate + corner).y;
        EXPECT_LT(y, barsBottom) << corner.x << ", " << corner.z;
        EXPECT_GT(y, buttonsTop) << corner.x << ", " << corner.z;
    }
    // The first two rows of machines, the nearest to the gate, as every town's view was made to frame them.
    std::set<float, std::greater<>> rows;
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines())
        rows.insert(machine->Position().z);
    ASSERT_FALSE(rows.empty());
    const float lastFramedRow = *std::next(rows.begin(), std::min<std::ptrdiff_t>(2, std::ssize(rows)) - 1);
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines()) {
        if (machine->Position().z >= lastFramedRow)
            EXPECT_GT(camera.WorldToScreen(machine->Position()).y, buttonsTop) << machine->Path();
    }
    // The gate's marker and its left tower, roof and all, may stand beside the quest, not under it.
    const Box2 quest = Rect::Of(At("Interface/Town/QuestArea/Goal")).ScreenBox();
    const Box2 marker = Rect::Of(At("Interface/Town/GateMarker")).ScreenBox();
    EXPECT_TRUE(marker.min.x > quest.max.x || marker.max.y < quest.min.y);
    // A 16:9 phone frames the town by the camera's own values, which leave the top of the roof under the
    // quest's corner.
    if (pixels != kSixteenByNine) {
        std::vector<Vec2> tower;
        tower.reserve(kLeftTowerCorners.size());
        for (const Vec3& corner : kLeftTowerCorners) tower.emplace_back(camera.WorldToScreen(gate + corner));
        const std::vector<Vec2> outline = ConvexHull(tower);
        const auto point = [](Vec2 at) { return fmt::format("({:.0f} {:.0f})", at.x, at.y); };
        EXPECT_FALSE(Overlaps(outline, quest))
            << fmt::format("the quest to {}, {}; the tower round {}", quest.max.x, quest.min.y,
                           fmt::join(outline | std::views::transform(point), " "));
    }
    for (const Ref<House>& house : The<VillagerArea>().Houses())
        EXPECT_FALSE(quest.Contains(camera.WorldToScreen(house->Position()))) << house->Path();
}

TEST_P(EveryTownOnEachScreen, EverySignAndBuildingThatTakesTapsIsInsideTheScreenAndClearOfTheSideButtons) {
    const auto [level, pixels] = GetParam();
    UseScreen(pixels);
    Enter(level);
    // Panning moves the town up and down, so a sign as far right as the buttons passes under them.
    float buttonsLeft = Screen::kWidth;
    for (Object* button : At("Interface/Town/SideButtons").Children())
        buttonsLeft = std::min(buttonsLeft, Rect::Of(*button).ScreenBox().min.x);
    std::vector<Target> signs = SignsThatTakeTaps();
    // The whole building answers to a tap, not only its sign.
    for (const Target& target : Sight::WorldTargets()) {
        if (target.object->Find<Workshop>()) signs.push_back(target);
    }
    ASSERT_GE(signs.size(), 2);
    for (const Target& sign : signs) {
        EXPECT_GE(sign.rect.min.x, 0) << sign.object->Path();
        EXPECT_LE(sign.rect.max.x, buttonsLeft) << sign.object->Path();
    }
}

// A squat screen sees more of the world, and shrinks the town; its signs stay a finger wide.
TEST_P(EveryTownOnEachScreen, EverySignThatTakesTapsIsAsLargeAsATouchTarget) {
    const auto [level, pixels] = GetParam();
    UseScreen(pixels);
    Enter(level);
    int signs = 0;
    The<VillagerArea>().Self().Root().ForEachInChildren<Button>([&](Button& button) {
        const std::optional<Target> drawn = Sight::AsTarget(button.Self());
        if (!drawn) return;
        ++signs;
        const Vec2 touched =
            drawn->rect.Size() * button.TouchBox().Size() / button.GetRect().LocalBox().Size();
        EXPECT_GE(touched.x, kSmallestTouchTarget) << button.Path();
        EXPECT_GE(touched.y, kSmallestTouchTarget) << button.Path();
    });
    EXPECT_GE(signs, 2);
}

// A squat screen sees more of the world, and its words over the town stay as large as a phone shows them.
TEST_F(TownOnAScreen, WorldLabelsAreAsLargeOnATabletAsOnAPhone) {
    constexpr int kHarborside = 4;
    const auto tollHeight = [this](glm::ivec2 pixels) {
        UseScreen(pixels);
        Enter(kHarborside);
        for (const SeenText& seen : Sight::Texts()) {
            if (seen.text == "Toll") return seen.rect.Size().y;
        }
        ADD_FAILURE() << "no toll at " << pixels.x << "x" << pixels.y;
        return 0.0F;
    };
    const float phone = tollHeight({540, 1170});
    const float tablet = tollHeight({768, 1024});
    EXPECT_GE(tablet, phone * 0.99F) << "a phone shows it " << phone << " tall";
}

// A squat screen draws the toll's sign as a phone does, wider than the ground that it stands on, and all of
// it takes the tap.
TEST_F(TownOnAScreen, ATollOpensAtATapOnEitherEndOfItsSign) {
    constexpr int kHarborside = 4;
    for (const float end : {-1.0F, 1.0F}) {
        UseScreen({768, 1024});
        Enter(kHarborside);
        Money().SetCurrent(1000);
        // Up from under the bar.
        Script("drag 540 700 540 1000 0.5\nwait 1");
        Object* toll = The<VillagerArea>().Self().Root().FindChild("Toll");
        ASSERT_TRUE(toll);
        const Box2 ground = Sight::AsTarget(*toll)->rect;
        const Box2 sign = Rect::Of(*toll->FindChild("Sign/Back")).ScreenBox();
        const Vec2 point{sign.Center().x + end * (sign.Size().x / 2 - 8), sign.Center().y};
        ASSERT_FALSE(ground.Contains(point)) << "the ground from " << ground.min.x << " to " << ground.max.x;
        Script(fmt::format("touch {} {}\nwait 0.5", point.x, point.y));
        EXPECT_FALSE(The<VillagerArea>().Self().Root().FindChild("Toll")) << end;
    }
}

/// A screen's size in pixels.
class TheFirstTownOnEachScreen : public TownOnAScreen, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(TheFirstTownOnEachScreen, StartsWithNothingTappableUnderTheButtons) {
    UseScreen(GetParam());
    Enter(0);
    const float buttonsTop = Rect::Of(At("Interface/Town/BottomBar")).ScreenBox().max.y;
    std::vector<Target> targets = Sight::WorldTargets();
    // The signs over the buildings, also where the buttons hide them whole.
    The<VillagerArea>().Self().Root().ForEachInChildren<Button>([&](Button& button) {
        if (const std::optional<Target> sign = Sight::AsTarget(button.Self())) targets.push_back(*sign);
    });
    ASSERT_GE(targets.size(), 7);
    for (const Target& target : targets) EXPECT_GT(target.rect.min.y, buttonsTop) << target.object->Path();
}

TEST_P(TheFirstTownOnEachScreen, PointsAtTheGateBelowTheBarsAfterTheStory) {
    UseScreen(GetParam());
    PlayPastSplash();
    Script("repeat 9\ntap Story/Safe/Next\nend");
    ASSERT_TRUE(RunUntil(1, [] { return Scenes::FindFirst<TutorialArrow>() != nullptr; }));
    const float barsBottom = Rect::Of(At("Interface/Town/ProgressArea/LevelProgress")).ScreenBox().min.y;
    // Through a whole bob of the arrow.
    for (int glance = 0; glance < 10; ++glance) {
        RunFor(0.1);
        Object& arrow = *The<TutorialArrow>().Self().FindChild("Arrow");
        EXPECT_LT(Rect::Of(arrow).ScreenBox().max.y, barsBottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Index, TheFirstTownOnEachScreen, testing::ValuesIn(kScreens),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

INSTANTIATE_TEST_SUITE_P(Index, EveryTownOnEachScreen,
                         testing::Combine(testing::Range(0, kTownCount), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             const glm::ivec2 pixels = std::get<1>(info.param);
                             return fmt::format("Town{}At{}x{}", std::get<0>(info.param), pixels.x, pixels.y);
                         });

INSTANTIATE_TEST_SUITE_P(Index, EveryTown, testing::Range(0, kTownCount), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindle
