#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "bench/FrameMeasure.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/QuadList.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/rewards/wardrobe/InventoryPanel.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {
namespace {

constexpr int kHoardSize = 500;
/// A fast flick, in screen units a frame.
constexpr float kScrollStep = 60;
constexpr int kFramesEachWay = 400;

/// The open inventory, with all of the hoard in the category that shows.
struct Hoard : BenchGame {
    Hoard() {
        Script("include tests/playtests/shared/veteran.play");
        std::vector<InventoryItemDefinitionSO*> hats = Inventory::GetAllExistingItems();
        std::erase_if(hats, [](const auto* item) { return item->type != EInventoryItemType::Hat; });
        Inventory& inventory = Scenes::FindFirst<ServingArea>()->PlayerInventory();
        for (int index = 0; index < kHoardSize; ++index) inventory.AddItem(*hats[index % hats.size()]);
        Script("tap InventoryButton\nwait 1");
    }

    InventoryPanel& Panel() const { return *Scenes::FindFirst<InventoryPanel>(); }
};

/// One frame of scrolling, with the interface painted into its quads but not drawn.
void InventoryScrollFrame(benchmark::State& state) {
    Hoard game;
    ScrollView& list = *game.Panel().Self().FindInChildren<ScrollView>();
    QuadList quads;
    int frame = 0;
    MeasureFrames(state, game.host, [&] {
        list.ScrollBy(frame++ / kFramesEachWay % 2 == 0 ? kScrollStep : -kScrollStep);
        game.host.RunFrames();
        quads.Clear();
        Interface::Paint(quads);
    });
}
BENCHMARK(InventoryScrollFrame)->Unit(benchmark::kMicrosecond);

/// The frame in which the tiles are dealt out afresh, as on opening the page.
void InventoryRefilterFrame(benchmark::State& state) {
    Hoard game;
    InventoryPanel& panel = game.Panel();
    for ([[maybe_unused]] const auto pass : state) {
        panel.FilterItemsByType(EInventoryItemType::Hat, true, true);
        game.host.RunFrames();
    }
}
BENCHMARK(InventoryRefilterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
