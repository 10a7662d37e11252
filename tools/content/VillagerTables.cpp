/*
 * Rewrites one table inside the upgrades text from three numbers. The arguments become a rule, a
 * fill function makes an entry for each level, and FillTable swaps these into the text. The string
 * is edited without being parsed, so what lies outside the table's brackets stays as it was.
 */
#include "tools/content/VillagerTables.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr const char* kUpgradesFile = "town/VillagerUpgrades.json";

template <class Entry>
std::string FillTable(std::string upgrades, std::string_view name, int last, const Entry& entry) {
    // A missing name gives npos, which makes both bracket searches give npos too, so one check is
    // enough.
    const std::size_t open = upgrades.find('[', upgrades.find(name));
    const std::size_t close = upgrades.find(']', open);
    if (close == std::string::npos) throw std::runtime_error(fmt::format("{}: no {}", kUpgradesFile, name));

    std::string table = "[";
    for (int level = 0; level <= last; ++level) {
        table += fmt::format("\n      {{ {} }}{}", entry(level), level < last ? "," : "\n    ");
    }
    // The old closing bracket is kept, which is why the new table ends without one.
    return upgrades.replace(open, close - open, table);
}

}  // namespace

TableRule ReadTableRule(std::span<char*> arguments) {
    std::stringstream words;
    for (const char* argument : arguments) words << ' ' << argument;
    TableRule rule;
    // Reading the last number runs into the end of the text, so a fourth argument leaves eof unset
    // and is refused.
    if (!(words >> rule.last >> rule.base >> rule.step) || !words.eof() || rule.last < 0) {
        throw std::invalid_argument("expected LAST BASE STEP: a level, a whole number and a number");
    }
    return rule;
}

std::string FillSpeedTable(std::string upgrades, const TableRule& rule) {
    return FillTable(std::move(upgrades), "VillagerSpeedUpgradeDictionary", rule.last,
                     [&](int level) { return fmt::format(R"("speed": {:g})", rule.At(level)); });
}

std::string FillTipTable(std::string upgrades, const TableRule& rule) {
    return FillTable(std::move(upgrades), "VillagerTipUpgradeDictionary", rule.last, [&](int level) {
        // With base 5 and step 0.5, level 2 gives a multiplier of 5 and a percentage of 6.
        const float multiplier = static_cast<float>(level * rule.base) * rule.step;
        // A tip of nothing would still drop a box to pick up, so a level whose tips are worth nothing gives
        // none.
        const long percentage = multiplier > 0 ? std::lround(rule.At(level)) : 0;
        return fmt::format(R"("tipPercentage": {}, "tipMultiplier": {:g})", percentage, multiplier);
    });
}

int RewriteVillagerTable(std::string (*fill)(std::string, const TableRule&), std::span<char*> arguments) {
    const TableRule rule = ReadTableRule(arguments);
    WriteContentFile(kUpgradesFile, fill(ReadGameFiles().at(kUpgradesFile), rule));
    fmt::print("Wrote {}\n", kUpgradesFile);
    return 0;
}

}  // namespace brindle
