#include "engine/scene/Library.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "host/native/GameFiles.hpp"
#include "tests/support/Town.hpp"
#include "tools/content/ContentFaults.hpp"
#include "tools/content/OfferFiles.hpp"
#include "tools/content/VillagerTables.hpp"

namespace brindle {

void PrintTo(const VillagerUpgradeTipHandler& tip, std::ostream* stream) {
    *stream << tip.tipPercentage << "% of " << tip.tipMultiplier;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kUpgrades = "town/VillagerUpgrades.json";
constexpr const char* kOffers = "resources/Level 1 Upgrades.json";
constexpr std::string_view kGuidPattern =
    "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$";

using ContentTool = Town;

MATCHER_P2(Tips, percentage, multiplier, "") {
    return arg.tipPercentage == percentage && arg.tipMultiplier == multiplier;
}

TEST_F(ContentTool, FillsTheVillagersTablesByRuleWithoutATipWorthNothing) {
    const std::string upgrades = ReadGameFiles().at(kUpgrades);
    files[kUpgrades] = FillTipTable(FillSpeedTable(upgrades, {.last = 2, .base = 3, .step = 0.5F}),
                                    {.last = 3, .base = 5, .step = 5});
    Device().Open();
    EXPECT_THAT(ContentFaults(), testing::IsEmpty());

    const auto& villagers = Library::Load<VillagerUpgradeSo>("town/VillagerUpgrades");
    std::vector<float> speeds;
    std::vector<VillagerUpgradeTipHandler> tips;
    for (int level = 0; level < 5; ++level) {
        speeds.push_back(villagers.GetVillagerUpgradeSpeedHandler(level).speed);
        tips.push_back(villagers.GetVillagerUpgradeTipHandler(level));
    }
    EXPECT_THAT(speeds, ElementsAre(3, 3.5F, 4, 4, 4));
    EXPECT_THAT(tips, ElementsAre(Tips(0, 0), Tips(10, 25), Tips(15, 50), Tips(20, 75), Tips(20, 75)));

    std::string last = "3";
    std::string base = "five";
    std::array arguments{last.data(), base.data()};
    EXPECT_THROW(ReadTableRule(arguments), std::invalid_argument);
}

TEST_F(ContentTool, TheCheckRefusesATipChanceWithoutWorth) {
    Amend(kUpgrades, R"({ "tipPercentage": 0, "tipMultiplier": 0 })",
          R"({ "tipPercentage": 5, "tipMultiplier": 0 })");
    Device().Open();
    EXPECT_THAT(ContentFaults(), ElementsAre(HasSubstr("more than 0 where tips are given")));
}

/// Content that would take the check, and the game, minutes and gigabytes is refused with where it goes
/// wrong.
TEST_F(ContentTool, TheCheckRefusesChainsThatWouldTakeTooLongOrTooMuch) {
    // Each document extends the next, far past the longest chain that the check allows.
    constexpr int kChain = 200;
    for (int link = 0; link < kChain; ++link)
        files[fmt::format("chain/t{}.json", link)] = fmt::format(R"({{"extends": "chain/t{}"}})", link + 1);
    files[fmt::format("chain/t{}.json", kChain)] = "{}";
    // Six levels of twenty copies, 64 million objects, in 1.6 KB.
    std::string twenty = "[0, 0, 0]";
    for (int copy = 1; copy < 20; ++copy) twenty += ", [0, 0, 0]";
    files["bomb/L0.json"] = "{}";
    for (int level = 1; level <= 6; ++level)
        files[fmt::format("bomb/L{}.json", level)] =
            fmt::format(R"({{"/c": {{"extends": "bomb/L{}", "copies": [{}]}}}})", level - 1, twenty);
    files["scenes/Bomb.json"] = R"({"/b": {"extends": "bomb/L6"}})";
    Device().Open();

    const std::vector<std::string> faults = ContentFaults();
    EXPECT_THAT(faults, testing::Contains(HasSubstr(
                            "chain/t0.json: extends: expected a chain of at most 64 documents: chain/t0 > "
                            "chain/t1 > chain/t2 > ... > chain/t61 > chain/t62 > chain/t63 > chain/t64")));
    EXPECT_THAT(faults, testing::Contains(testing::AllOf(
                            HasSubstr("bomb/L"), HasSubstr("Bomb/b/c1/c1/c1"),
                            HasSubstr("expected at most 100000 objects in one scene or template"))));
}

/// An installer that binds nothing leaves the components that receive its bindings with nothing: the game
/// would crash at launch, so the check names each one.
TEST_F(ContentTool, TheCheckRefusesAnInstallerThatIsNotARecordOfBindings) {
    for (const char* installer : {"{}", "0.5", R"("#zzzzzz")"}) {
        files["boot/Installer.json"] = installer;
        Device().Open();
        EXPECT_THAT(ContentFaults(),
                    testing::Contains(HasSubstr("expected an installer that binds IViewController")))
            << installer;
    }
}

/// Names that the code asks for by itself must be in their lists, or a scene fails once it is played.
TEST_F(ContentTool, TheCheckRefusesAListWithoutANameThatTheGameAsksFor) {
    Amend("areas.json", R"("ZeroFloor")", "[]");
    Amend("layers.json", R"("RangerRenderTexture")", R"("Ranger")");
    Device().Open();
    EXPECT_THAT(ContentFaults(),
                testing::IsSupersetOf({R"(areas.json: expected the name "ZeroFloor")",
                                       R"(layers.json: expected the name "RangerRenderTexture")"}));
}

TEST_F(ContentTool, StaleOffersFailTheCheckAndAreGeneratedAgainWithTheirIds) {
    const std::string stored = ReadGameFiles().at(kOffers);
    const std::string hazel = "fad0d651-2c3a-4559-a99a-8f10bcaff342";
    Amend(kOffers, R"("finalCost": 60,)", R"("finalCost": 61,)");
    Amend(kOffers,
          R"(,
    {"upgradeType": "Server", "finalCost": 6000, "multiplierValue": 0, "title": "+1 Server", "description": "Hire Hazel", "upgradeIcon": "server", "id": ")" +
              hazel + R"("})",
          "");
    Device().Open();
    EXPECT_THAT(ContentFaults(), ElementsAre(HasSubstr(std::string(kOffers) + ": expected what")));

    // The offer that the stored list lacks gets an id of its own; every other keeps its id.
    std::string generated = StaleOfferFiles().at(kOffers);
    const std::size_t id =
        generated.find(R"("id": ")", generated.find("Hire Hazel")) + std::strlen(R"("id": ")");
    const std::string newId = generated.substr(id, hazel.size());
    EXPECT_THAT(newId, testing::MatchesRegex(std::string(kGuidPattern)));
    EXPECT_NE(newId, hazel);
    EXPECT_EQ(generated.replace(id, hazel.size(), hazel), stored);
}

}  // namespace
}  // namespace brindle
