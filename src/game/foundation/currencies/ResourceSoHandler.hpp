#pragma once

#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {

/// The five main currencies, which the global installer binds for components to take in `Construct`.
struct ResourceSoHandler {
    void Describe(Fields& fields);

    ResourceSO* moneyResourceSo = nullptr;
    ResourceSO* fuelResourceSo = nullptr;
    ResourceSO* gemResourceSo = nullptr;
    ResourceSO* coinResourceSo = nullptr;
    ResourceSO* starResourceSo = nullptr;
};

}  // namespace brindle
