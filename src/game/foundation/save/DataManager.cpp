#include "game/foundation/save/DataManager.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Library.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/save/SaveSystem.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"

namespace brindle {
namespace {

/// The saved assets at a path, which names one of them, a collection or a folder.
struct SavedAssets {
    std::vector<SavableDataContainer*> assets;
};

void Read(const Value& value, SavedAssets& saved) {
    if (value.IsText()) saved.assets = Library::LoadAll<SavableDataContainer>(value.Text());
    value.Expect(!saved.assets.empty(), "the path of saved assets");
}

}  // namespace

void DataManager::Describe(Fields& fields) {
    std::vector<SavedAssets> groups;
    fields.Optional("data", groups);
    for (const SavedAssets& group : groups) data.insert(data.end(), group.assets.begin(), group.assets.end());
    fields.Optional("settings", settings);
    fields.Optional("writeEverySeconds", writeEverySeconds);
}

void DataManager::OnCreate() {
    Log::Info("Data Manager Loading");
    _lastWrite = DateTime::UtcNow();
    // Nothing else has read the save yet, so a damaged one can still give way to the copy before it whole.
    while (!LoadAll() && Preferences::HasPrevious()) Preferences::FallBack("a value in them cannot be read");
}

bool DataManager::LoadAll() {
    SaveSystem::Load();
    if (_inventory) Guarded(GetLife(), [&] { _inventory->LoadInventory(); });
    for (SavableDataContainer* asset : data) Guarded(asset->GetLife(), [&] { asset->Load(); });
    if (settings && !settings->IsStoredLevelATown()) {
        Log::Warning("The stored town is none of the towns.");
        Preferences::NoteDamage();
    }
    return !Preferences::IsDamaged();
}

void DataManager::AfterFrame() {
    // By the clock on the wall, which a slow frame does not hold back as it does the game's. Any write
    // counts, such as a move's: the next one is due that long after it.
    const DateTime now = DateTime::UtcNow();
    if (const int writes = Preferences::Writes(); writes != _writesSeen) {
        _writesSeen = writes;
        _lastWrite = now;
    }
    // A clock set back would otherwise hold every write back as long.
    const double since = (now - _lastWrite).TotalSeconds();
    const bool isDue = writeEverySeconds > 0 && (since >= writeEverySeconds || since < 0);
    if (!SaveSystem::TakeWriteWanted() && !isDue) return;
    _lastWrite = now;
    WriteIfChanged();
}

void DataManager::WriteIfChanged() {
    StoreAll();
    SaveSystem::Compose();
    if (!Preferences::IsChanged()) return;
    SaveSystem::OnWriting.Raise();
    SaveSystem::Save();
}

void DataManager::StoreAll() {
    for (SavableDataContainer* asset : data) Guarded(asset->GetLife(), [&] { asset->Save(); });
    if (_inventory) Guarded(GetLife(), [&] { _inventory->SaveInventory(); });
}

void DataManager::Save() {
    StoreAll();
    SaveSystem::Save();
}

}  // namespace brindle
