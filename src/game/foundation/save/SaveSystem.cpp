/*
 * Holds the save as a map from key to text, beside a list of map iterators that remembers the
 * order of first appearance. `Load` fills both from the stored JSON object, `DataSave` changes
 * them in memory, and `Compose` puts them back into the preferences as one text, which `Save` then
 * flushes. The entries are reached through `LoadedStore`, so whichever use comes first loads the
 * save.
 */
#include "game/foundation/save/SaveSystem.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/LaunchLocal.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

struct SaveStore {
    using Entries = std::map<std::string, std::string, std::less<>>;

    Entries entries;
    // These stay valid as the map grows, since a `std::map` does not move its nodes; erasing an
    // entry would leave one dangling.
    std::vector<Entries::const_iterator> order;
    bool isLoaded = false;
    bool isWriteWanted = false;
};

LaunchLocal<SaveStore> saveStore;

SaveStore& LoadedStore() {
    if (!saveStore->isLoaded) SaveSystem::Load();
    return *saveStore;
}

/// Null unless the stored text is a JSON object of texts.
NodePtr ParseSaveText() {
    // With nothing stored, an empty object is parsed instead, so a first launch does not count as
    // damage.
    const bool isStored = Preferences::Has(SaveSystem::Path);
    NodePtr root = BrindleSave::Parse(isStored ? Preferences::GetText(SaveSystem::Path) : "{}");
    if (!root || root->kind != ContentNode::Kind::Record) return nullptr;
    const auto isText = [](const ContentNode::Item& item) {
        return item.node->kind == ContentNode::Kind::Text;
    };
    return std::all_of(root->items.begin(), root->items.end(), isText) ? root : nullptr;
}

}  // namespace

// Replaces the whole store: entries not yet composed and a pending write request are dropped.
void SaveSystem::Load() {
    NodePtr root = ParseSaveText();
    // The plain preferences go back with the text, since the town's index must match the town's progress.
    for (; !root; root = ParseSaveText())
        Preferences::FallBack("the save text is not a JSON object of texts");
    *saveStore = {};
    // Set before the entries go in, because `DataSave` calls `LoadedStore`, which would otherwise
    // start another load.
    saveStore->isLoaded = true;
    for (const ContentNode::Item& item : root->items) DataSave(item.node->text, item.key);
}

void SaveSystem::Save() {
    Compose();
    Preferences::Flush();
}

void SaveSystem::Compose() {
    std::string text = "{";
    SaveWriter writer(text);
    for (const auto entry : LoadedStore().order) {
        // A size of 1 means that only the opening brace is there, so the first entry gets no
        // comma.
        if (text.size() > 1) text += ',';
        writer.Text(entry->first);
        text += ':';
        writer.Text(entry->second);
    }
    Preferences::SetText(Path, text + '}');
}

void SaveSystem::WriteSoon() {
    saveStore->isWriteWanted = true;
}

bool SaveSystem::TakeWriteWanted() {
    // Reads and clears the request in one step, so several requests in a frame lead to one write.
    return std::exchange(saveStore->isWriteWanted, false);
}

void SaveSystem::DataSave(std::string_view data, std::string_view id) {
    SaveStore& store = LoadedStore();
    if (const auto found = store.entries.find(id); found != store.entries.end()) {
        found->second = data;
    } else {
        // Only a new key joins the order; an overwritten one keeps its place.
        store.order.emplace_back(store.entries.emplace(id, data).first);
    }
}

void SaveSystem::ForEach(const std::function<void(std::string_view key, std::string_view text)>& visit) {
    // The visitor must not add a key, since a growing `order` may reallocate under this loop.
    for (const auto entry : LoadedStore().order) visit(entry->first, entry->second);
}

const std::string* SaveSystem::Load(std::string_view id) {
    const SaveStore& store = LoadedStore();
    const auto found = store.entries.find(id);
    return found == store.entries.end() ? nullptr : &found->second;
}

}  // namespace brindle
