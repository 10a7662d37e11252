/*
 * Applies modifiers to one stat with base 10 and capacity 50, checking the announced values and
 * what the save keeps.
 */
#include "game/foundation/stats/StatManager.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

class StatTest : public Stage {
protected:
    using enum ModifierOperation;

    StatTest() {
        files["Speed.json"] = R"({"type": "StatDefinition", "baseValue": 10, "capacity": 50})";
        Play(R"({"StatManager": {"statControllers": ["."]},
                 "StatController": {"id": "x", "statDatabase": {"allDefinitions": ["Speed"]}}})");
    }

    static Stat& Speed() { return *StatManager::GetAllStatControllers().at(0)->GetStat("Speed"); }
};

TEST_F(StatTest, MultipliesThenAddsThenOverridesAndDropsModifiersBySource) {
    const struct : IStatSource {
    } hat;
    const Owner building;
    std::vector<float> values;
    Speed().OnValueChanged.Add(building, [&] { values.push_back(Speed().Value()); });

    // The true flag makes 10 a percentage of the base: 10 + 1 = 11. With the 20 percent multiplier
    // it is 10 × 1.2 + 1 = 13.
    Speed().AddModifier({hat, 10, Additive, true, false});
    Speed().AddModifier({hat, 20, Multiply, true, false});
    // The override of 70 is held to the capacity of 50, and the later override wins.
    Speed().AddModifier({building, 70, Override, false, false});
    Speed().AddModifier({building, 2, Override, false, false});
    // No value is announced while an override hides this, but it counts once the building's are
    // gone: 12 + 1 + 5 = 18.
    Speed().AddModifier({5, Additive, false, false});
    Speed().RemoveModifier(building);
    Speed().RemoveModifier(hat);
    // 0.02 away is no match, while 0.001 is close enough to remove the modifier.
    Speed().RemoveModifier({5.02F, Additive, false, false});
    Speed().RemoveModifier({5.001F, Additive, false, false});
    EXPECT_THAT(values,
                testing::Pointwise(testing::FloatEq(), std::vector<float>{11, 13, 50, 2, 18, 15, 10}));
}

TEST_F(StatTest, KeepsOnlySaveableModifiersUnderItsExactKeys) {
    Speed().AddModifier({1, Additive, false, false});
    // The space before the underscore belongs to the key; without it, existing saves would not be
    // found.
    EXPECT_EQ(*SaveSystem::Load("x_Speed _StatLevel"), "0");
    EXPECT_EQ(*SaveSystem::Load("x_Speed _Modifiers"), "[]");

    Speed().AddModifier({2, Multiply, false, true});
    SaveSystem::Save();
    Restart();
    // Only the saved doubling returns, 10 × 2; with the additive 1 it would be 21.
    EXPECT_EQ(Speed().Value(), 20);
}

}  // namespace brindle
