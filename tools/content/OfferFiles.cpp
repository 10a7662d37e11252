/*
 * Writes each town's offer lists out as text again and reports the files whose stored text
 * differs. StaleOfferFiles first has the town compute its offers, then builds the file from the
 * inside out: an offer line, a list entry, the whole file. The comparison is by exact text, so the
 * layout in the format strings matters as much as the values.
 */
#include "tools/content/OfferFiles.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.hpp"
#include "engine/core/EnumName.hpp"
#include "engine/scene/Library.hpp"
#include "game/progression/offers/UpgradeDataSO.hpp"
#include "tools/content/Guid.hpp"

namespace brindle {
namespace {

constexpr std::string_view kTownOffers = "offers/Towns";
constexpr std::string_view kOfferFileHeading =
    "// The entries are written by hand, machines in their order; `./dev content offers` fills each "
    "PanelList.";

std::string Quoted(const std::string& text) {
    // Dumping a JSON string adds the quotes and escapes what needs it.
    return nlohmann::json(text).dump();
}

std::string OfferLine(const UpgradePanelData& offer) {
    // An offer keeps the id it has and gets a new one only when it has none. With 15 significant
    // digits, a cost of 6000 is written as 6000, without a decimal point.
    return fmt::format(
        R"(    {{"upgradeType": "{}", "finalCost": {:.15g}, "multiplierValue": {}, "title": {}, "description": {}, )"
        R"("upgradeIcon": {}, "id": "{}"}})",
        EnumName(offer.upgradeType), offer.finalCost.ToDouble(), offer.multiplierValue, Quoted(offer.title),
        Quoted(offer.description), Quoted(offer.upgradeIcon.Name()), offer.id.empty() ? NewGuid() : offer.id);
}

std::string ListEntry(const UpgradeDataSO& list) {
    std::string handWritten;
    for (const auto& [key, node] : Library::GetContent().Find(list.Path())->items) {
        // Every key but PanelList is carried over from the loaded document, because the generator
        // owns only that list.
        if (key != "PanelList") handWritten += fmt::format("{}: {}, ", Quoted(key), node->Summary());
    }
    std::vector<std::string> lines;
    lines.reserve(list.PanelList.size());
    for (const UpgradePanelData& offer : list.PanelList) lines.push_back(OfferLine(offer));
    return fmt::format("  {}: {{{}\"PanelList\": [\n{}\n  ]}}", Quoted(list.Name()), handWritten,
                       fmt::join(lines, ",\n"));
}

std::string OfferFileText(const LevelUpgradeDatabase& town) {
    std::vector<std::string> entries;
    for (const UpgradeDataSO* list : town.LevelUpgrades()) entries.push_back(ListEntry(*list));
    return fmt::format("{}\n{{\"entries\": {{\n{}\n}}}}\n", kOfferFileHeading, fmt::join(entries, ",\n"));
}

}  // namespace

ContentFiles StaleOfferFiles() {
    ContentFiles stale;
    for (const LevelUpgradeDatabase* town : Library::LoadAll<LevelUpgradeDatabase>(kTownOffers)) {
        const std::string path = town->Folder() + ".json";
        const std::string* stored = Library::GetContent().FindFile(path);
        if (!stored) throw ContentError(fmt::format("{}: expected the town's offers in this one file", path));
        // Must run before the text is made, which reads the lists as this leaves them.
        town->SetValues();
        if (std::string text = OfferFileText(*town); text != *stored) stale[path] = std::move(text);
    }
    return stale;
}

}  // namespace brindle
