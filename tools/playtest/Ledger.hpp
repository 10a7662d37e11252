#pragma once

#include <string>
#include <vector>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Owner.hpp"

namespace brindle {

class ResourceSO;

/// Adds up what comes in and goes out of the currencies other than money while it lives, so that a report can
/// set what a player earns beside what things cost. It only watches.
class Ledger final : public Owner {
public:
    struct Flow {
        std::string currency;
        double earned = 0;
        double spent = 0;
    };

    Ledger();

    const std::vector<Flow>& Flows() const { return _flows; }

private:
    void Watch(ResourceSO& currency, Flow& flow);

    std::vector<Flow> _flows;
    std::vector<BigAmount> _balances;
};

}  // namespace brindle
