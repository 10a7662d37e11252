/*
 * Joins two checks into one list of faults: the general content check with the town rules and,
 * only if that finds nothing, a comparison of the stored offers with newly generated ones.
 */
#include "tools/content/ContentFaults.hpp"

#include <fmt/core.h>

#include "engine/scene/ContentCheck.hpp"
#include "game/app/Game.hpp"
#include "game/app/TownRules.hpp"
#include "tools/content/OfferFiles.hpp"

namespace brindle {

std::vector<std::string> ContentFaults() {
    std::vector<std::string> faults = ContentCheck::Run(TownRules(), kFirstScene);
    // Offers are generated from sound content only.
    if (!faults.empty()) return faults;
    for (const auto& [path, text] : StaleOfferFiles()) {
        faults.push_back(fmt::format("{}: expected what `./dev content offers` generates", path));
    }
    return faults;
}

}  // namespace brindle
