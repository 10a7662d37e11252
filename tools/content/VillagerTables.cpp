#include "tools/content/VillagerTables.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr const char* kUpgradesFile = "town/VillagerUpgrades.json";

struct TableRule {
    int last = 0;
    int base = 0;
    float step = 0;

    float At(int level) const { return static_cast<float>(base) + static_cast<float>(level) * step; }
};

TableRule ReadRule(std::span<char*> arguments) {
    std::stringstream words;
    for (const char* argument : arguments) words << ' ' << argument;
    TableRule rule;
    if (!(words >> rule.last >> rule.base >> rule.step) || !words.eof() || rule.last < 0) {
        throw std::invalid_argument("expected LAST BASE STEP: a level, a whole number and a number");
    }
    return rule;
}

template <class Entry>
int FillTable(std::string_view name, int last, const Entry& entry) {
    std::string text = ReadGameFiles().at(kUpgradesFile);
    const std::size_t open = text.find('[', text.find(name));
    const std::size_t close = text.find(']', open);
    if (close == std::string::npos) throw std::runtime_error(fmt::format("{}: no {}", kUpgradesFile, name));

    std::string table = "[";
    for (int level = 0; level <= last; ++level) {
        table += fmt::format("\n      {{ {} }}{}", entry(level), level < last ? "," : "\n    ");
    }
    WriteContentFile(kUpgradesFile, text.replace(open, close - open, table));
    fmt::print("Wrote {}\n", kUpgradesFile);
    return 0;
}

}  // namespace

int FillSpeedTable(std::span<char*> arguments) {
    const TableRule rule = ReadRule(arguments);
    return FillTable("VillagerSpeedUpgradeDictionary", rule.last,
                     [&](int level) { return fmt::format(R"("speed": {:g})", rule.At(level)); });
}

int FillTipTable(std::span<char*> arguments) {
    const TableRule rule = ReadRule(arguments);
    return FillTable("VillagerTipUpgradeDictionary", rule.last, [&](int level) {
        return fmt::format(R"("tipPercentage": {}, "tipMultiplier": {:g})", std::lround(rule.At(level)),
                           static_cast<float>(level * rule.base) * rule.step);
    });
}

}  // namespace brindle
