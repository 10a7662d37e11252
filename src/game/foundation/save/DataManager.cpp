#include "game/foundation/save/DataManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Library.hpp"
#include "game/foundation/save/SaveSystem.hpp"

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
}

void DataManager::OnCreate() {
    Log::Info("Data Manager Loading");
    SaveSystem::Load();
    if (_inventory) Guarded(GetLife(), [&] { _inventory->LoadInventory(); });
    for (SavableDataContainer* asset : data) Guarded(asset->GetLife(), [&] { asset->Load(); });
}

void DataManager::Save() {
    for (SavableDataContainer* asset : data) Guarded(asset->GetLife(), [&] { asset->Save(); });
    if (_inventory) Guarded(GetLife(), [&] { _inventory->SaveInventory(); });
    SaveSystem::Save();
}

}  // namespace brindle
