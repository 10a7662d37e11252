/*
 * Spoils a town's content in three places, then checks that the content check, run with the town
 * rules, reports six broken rules.
 */
#include <gmock/gmock.h>

#include "engine/scene/ContentCheck.hpp"
#include "game/app/TownRules.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

using TownData = Town;

TEST_F(TownData, TheCheckNamesEachRuleThatATownBreaks) {
    using testing::HasSubstr;
    // The replacement ends with the same "/Gate" it takes the place of, so the workshop is added
    // ahead of the gate's entry, which stays.
    Amend("scenes/Brindle.json", R"("/Gate")",
          R"("/Second": {"extends": "town/workshops/FrontRadio",
                         "FrontRadioWorkshop": {"id": "6c85b6f2-0d05-486d-9326-ae7af871e799"}}, "/Gate")");
    Amend("town/WorkshopUpgrades.json", R"("maxLevel": 7)", R"("maxLevel": 80)");
    Amend("town/WorkshopUpgrades.json", "7, 9]", "7, 15]");
    Device().Open();
    // ElementsAre wants exactly these six in this order, so an extra message, a missing one or a
    // changed order of reports fails too.
    EXPECT_THAT(
        ContentCheck::Run(TownRules()),
        testing::ElementsAre(HasSubstr("Brindle.json: expected one radio"), HasSubstr("tuning for each"),
                             HasSubstr("ids of its own"), HasSubstr("beds"), HasSubstr("queues' places"),
                             HasSubstr("auto level 14")));
}

}  // namespace
}  // namespace brindle
