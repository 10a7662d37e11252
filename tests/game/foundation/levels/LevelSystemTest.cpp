/*
 * Feeds the same 20 experience to each levelling strategy, then follows one saved system through
 * gains, a copy and losses.
 */
#include "game/foundation/levels/LevelSystem.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

using LevelSystemTest = Stage;

TEST_F(LevelSystemTest, EachCurveSpendsExperienceUpToItsLastLevel) {
    const auto after20 = [](auto strategy) {
        LevelSystem system(std::move(strategy), "", false);
        system.ResetData();
        system.AddExperience(20);
        return std::pair(system.Level(), system.Experience());
    };
    // Six levels at 3 each use 18 of the 20, so level 1 becomes 7 with 2 left over.
    EXPECT_EQ(after20(ConstantLevelStrategy(3)), std::pair(7, 2));
    EXPECT_EQ(after20(ConstantLevelStrategyIsMax(1, 5)), std::pair(6, 15));
    EXPECT_EQ(after20(FormulaLevelStrategy(1, 2, 1)), std::pair(4, 2));
    EXPECT_EQ(after20(FormulaLevelStrategy(1, 0, 0, 5)), std::pair(5, 16));
    // Only 2 and 5 are spent; the 13 left over stays at level 3.
    EXPECT_EQ(after20(ExperienceTableLevelStrategy({2, 5, 1})), std::pair(3, 13));
    EXPECT_EQ(after20(MultiplierLevelStrategy(2, 4)), std::pair(4, 8));
    EXPECT_EQ(after20(VillagerMultiplierLevelStrategy(3)), std::pair(3, 5));
}

TEST_F(LevelSystemTest, AnnouncesAndSavesGainsAndLosses) {
    // A stored level of -8 has to load as level 1, or the first announcement below would not be 2.
    PresetSave("levelSystem_levelHouse", -8);
    Play("{}");
    const Owner listener;
    LevelSystem house(ConstantLevelStrategy(2), "House", true);
    std::string heard;
    house.OnLevelChanged.Add(listener, [&] { heard += std::to_string(house.Level()); });
    house.OnExperienceChanged.Add(listener, [&] { heard += "x"; });

    house.AddExperience(7);
    EXPECT_EQ(house.GetLevelRatio(), 0.5F);
    EXPECT_EQ(house.GetNextLevelRatio(), 1);
    EXPECT_EQ(BrindleSave::Load("levelSystem_experienceHouse", 0), 1);
    EXPECT_EQ(LevelSystem(ConstantLevelStrategy(2), "House", true).Level(), 4);
    house.Copy().AddExperience(2);
    house.RemoveExperience(100);
    house.RemoveExperience(1);
    // The copy's gain reaches no listener, and taking 1 from an empty level 1 is silent.
    EXPECT_EQ(heard, "234x321x");
    EXPECT_EQ(house.Experience(), 0);
}

}  // namespace brindle
