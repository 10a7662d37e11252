#include "tools/playtest/Trace.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/settlement/machines/ProductionMachineData.hpp"
#include "host/headless/HeadlessHost.hpp"

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;

/// The hunt's areas count for this many stages, so that finishing one outweighs any stage of it.
constexpr int kStagesPerArea = 100;

int Whole(std::string_view text) {
    int number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

std::string TraceAnswer(const HeadlessHost& device) {
    if (DataManager* manager = Scenes::FindFirst<DataManager>()) manager->StoreAll();
    Json answer = {{"trace", device.Elapsed()},
                   {"now", DateTime::UtcNow().Ticks()},
                   {"town", Preferences::GetInt("Level")}};
    for (const ResourceSO* currency : Library::LoadAll<ResourceSO>("currencies")) {
        answer[currency->Name()] = currency->Current().ToDouble();
    }
    int levels = 0;
    for (const ProductionMachineData* machine : Library::LoadAll<ProductionMachineData>("machines")) {
        levels += machine->Level;
    }
    int quests = 0;
    int hunt = 0;
    int gear = 0;
    SaveSystem::ForEach([&](std::string_view key, std::string_view text) {
        if (key.ends_with("_CompletedQuest") && text == "true") ++quests;
        if (key.ends_with("_stageIndex")) hunt += Whole(text);
        if (key.ends_with("_areaNameIndex")) hunt += Whole(text) * kStagesPerArea;
        if (key == "inventory") gear = Occurrences(text, "\"Id\"");
    });
    answer["levels"] = levels;
    answer["quests"] = quests;
    answer["hunt"] = hunt;
    answer["gear"] = gear;
    if (const OfflinePanel* offline = Scenes::FindFirst<OfflinePanel>()) {
        const std::optional<DateTime> left =
            DateTime::ParseUtcTicks(BrindleSave::Load(offline->LastLoginId(), std::string()));
        answer["leftAt"] = left ? left->Ticks() : 0;
    }
    return answer.dump();
}

}  // namespace brindle
