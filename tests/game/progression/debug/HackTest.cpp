/*
 * Checks the cheats through their keys and buttons, in a player's game and in a debug game. The
 * first two tests press the same list of hotkeys and compare which figures moved: none for a
 * player, all four in a debug game. The last one checks the exact amounts and the buttons of the
 * panel, ending with the one that leads to another town.
 */
#include "engine/core/Clock.hpp"
#include "engine/scene/Library.hpp"
#include "engine/services/DebugPanel.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Cheats : public Town {
protected:
    struct Hotkey {
        const char* key;
        /// What it moves.
        std::function<double()> figure;
    };

    /// Some of them are read beyond the cheats' own component.
    static std::vector<Hotkey> Hotkeys() {
        return {{"M", [] { return Money().Current().ToDouble(); }},
                {"H", [] { return The<VillagerArea>().GetVillagerCount(); }},
                {"P", [] { return BrindleSave::Load("LevelProgress", 0.0F); }},
                {"T", [] { return Clock::TimeScale(); }}};
    }

    /// Which hotkeys changed their figure.
    std::vector<std::string> PressEach() {
        std::vector<std::string> acted;
        for (const Hotkey& each : Hotkeys()) {
            // Each figure is read just before its own key, so what an earlier key changed does not
            // count for a later one.
            const double before = each.figure();
            Script(fmt::format("key {}", each.key));
            if (each.figure() != before) acted.emplace_back(each.key);
        }
        return acted;
    }
};

TEST_F(Cheats, APlayerHasNeitherPanelNorHotkeys) {
    Enter();
    Script("expect-no-target DebugButton");
    EXPECT_EQ(Scenes::FindFirst<DebugPanel>(), nullptr);
    EXPECT_EQ(PressEach(), std::vector<std::string>());
}

TEST_F(Cheats, EveryHotkeyActsInADebugGame) {
    // Set before the town is entered. The test above leaves the flag alone and finds no panel.
    Device().Settings().isDebug = true;
    Enter();
    EXPECT_EQ(PressEach(), std::vector<std::string>({"M", "H", "P", "T"}));
}

TEST_F(Cheats, KeysAndButtonsGrantWhatTheyName) {
    struct Case {
        const char* command;
        const char* currency;
        // A double, because the largest grant below does not fit into 32 bits.
        double amount;
    };
    Device().Settings().isDebug = true;
    Enter();
    Script("tap DebugButton\nwait 0.3");

    for (const Case& each : {Case{"key L", "Money", 100},
                             {"key M", "Money", 2'147'483'647},
                             {"key F", "Fuel", 100},
                             {"key S", "Star", 5000},
                             {"key G", "Gem", 5000},
                             {"key C", "Coin", 2'147'483'647},
                             {"tap AddManyMoney", "Money", 2'147'483'648'000}}) {
        // Grants are measured against the balance just before them, as several cases add to the
        // same currency.
        const BigAmount before = Currency(each.currency).Current();
        Script(each.command);
        EXPECT_EQ(Currency(each.currency).Current(), before + each.amount) << each.command;
    }

    const SpinDataSO& spins = Library::Load<SpinDataSO>("wheel/Spins");
    // The number is copied, since the count behind the reference changes with the tap.
    const int spinsBefore = spins.FreeCount();
    Script("tap AddSpin\ntap AllUpgradeProductionMax");
    EXPECT_EQ(spins.FreeCount(), spinsBefore + 10);
    EXPECT_TRUE(The<ServingArea>().HasAllIsMax());

    Tap("WarLevel");
    RunPastSplash();
    // The new town is recognised by the root object above its serving area, which exists once the
    // splash is over.
    EXPECT_EQ(The<ServingArea>().Self().Root().Name(), "Military");
}

}  // namespace
}  // namespace brindle
