/*
 * Keeps running totals by comparing each watched currency with its last known balance whenever it
 * reports a change.
 */
#include "tools/playtest/Ledger.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Library.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {
namespace {

// Money is left out: it is what a town's own pace is measured in.
constexpr std::string_view kWatched[] = {"Coin", "Gem", "Star", "Fuel"};

}  // namespace

Ledger::Ledger() {
    // The handlers set up in Watch hold references into both vectors. Reserving up front keeps
    // push_back from moving the elements.
    _flows.reserve(std::size(kWatched));
    _balances.reserve(std::size(kWatched));
    for (const std::string_view name : kWatched) {
        auto& currency = Library::Load<ResourceSO>(fmt::format("currencies/{}", name));
        _flows.push_back({std::string(name)});
        _balances.push_back(currency.Current());
        Watch(currency, _flows.back());
    }
}

void Ledger::Watch(ResourceSO& currency, Flow& flow) {
    // A flow and its balance share an index, so the balance must be pushed before Watch is called.
    BigAmount& balance = _balances[&flow - _flows.data()];
    currency.OnValueChanged.Add(*this, [&currency, &flow, &balance] {
        const double change = (currency.Current() - balance).ToDouble();
        (change > 0 ? flow.earned : flow.spent) += std::abs(change);
        balance = currency.Current();
    });
}

}  // namespace brindle
