#include "tools/playtest/Preset.hpp"

#include <fmt/core.h>

#include "engine/scene/Library.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "host/headless/HeadlessHost.hpp"

namespace brindle {
namespace {

void StoreChange(const Command& change) {
    Arguments arguments(change.arguments);
    if (change.name == "town") {
        Library::Load<SceneSettingsSO>("SceneSettings").SetLevel(static_cast<int>(arguments.Number()));
    } else if (change.name == "currency") {
        const ResourceSO& currency =
            Library::Load<ResourceSO>(fmt::format("currencies/{}", arguments.Word()));
        BrindleSave::Save(BigAmount(arguments.Number()), currency.id);
    } else if (change.name == "key") {
        const std::string_view key = arguments.Word();
        SaveSystem::DataSave(std::string(arguments.Text()), key);
    } else {
        throw PlaytestFailure(change.line, "expected town, currency or key");
    }
}

}  // namespace

void Preset(HeadlessHost& device, const std::vector<Command>& changes) {
    device.Open();
    SaveSystem::Load();
    for (const Command& change : changes) StoreChange(change);
    SaveSystem::Save();
    device.Restart(0);
}

}  // namespace brindle
