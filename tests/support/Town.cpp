#include "tests/support/Town.hpp"

#include "engine/input/Input.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/settlement/machines/Formulas.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr int kBusyServers = 5;
constexpr int kBusyVillagers = 10;

/// The one place that says what a player who is past the first minutes has stored.
void StorePresetSave(int level) {
    Preferences::SetInt("Level", level);
}

}  // namespace

void Town::Amend(const std::string& file, std::string_view text, std::string_view replacement) {
    std::string& amended = files.emplace(file, ReadGameFiles().at(file)).first->second;
    amended.replace(amended.find(text), text.size(), replacement);
}

void Town::Enter(int level) {
    Preset([level] { StorePresetSave(level); });
    PlayPastSplash();
}

void Town::Relaunch() {
    Restart();
    RunPastSplash();
}

ProductionMachine& Town::Machine(int index) {
    return *The<ServingArea>().AllProductionMachines().at(index);
}

ProductionMachine& Town::OpenMachine(int index, int level) {
    ProductionMachine& machine = Machine(index);
    const BigAmount balance = Money().Current();
    Money().SetCurrent(Formulas::ProductionUnlockCost(index));
    machine.Unlock();
    Money().SetCurrent(balance);
    while (machine.Level() < level) machine.Upgrade(false);
    return machine;
}

Server& Town::Hire(bool inBox) {
    return The<ServingArea>().SpawnAIServer({Template::Load("town/serving/Server")}, inBox, true);
}

Villager& Town::Settle() {
    auto& area = The<VillagerArea>();
    area.SpawnHuman(false);
    return *area.Villagers().back();
}

void Town::MakeTownBusy() {
    auto& area = The<ServingArea>();
    for (int index = 0; index < std::ssize(area.AllProductionMachines()); ++index) OpenMachine(index, 5);
    for (int count = 0; count < kBusyServers; ++count) Hire(false);
    while (The<VillagerArea>().GetVillagerCount() < kBusyVillagers) Settle();
    GameEvents::OnTipLevelUp.Raise(1);
}

void Town::Hold(std::string_view path, double seconds) {
    Object& target = At(path);
    auto* rect = target.Find<Rect>();
    const Vec2 point =
        rect ? rect->ScreenBox().Center() : Vec2(Camera::Main()->WorldToScreen(target.Position()));
    Input::FeedTouch(0, TouchPhase::Began, point);
    RunFrames(2);
    RunFor(seconds);
    Input::FeedTouch(0, TouchPhase::Ended, point);
    RunFrames(2);
}

bool Town::Shows(std::string_view text) {
    const std::vector<Interface::VisibleText> texts = Interface::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& visible) { return visible.text.find(text) != std::string::npos; });
}

}  // namespace brindle
