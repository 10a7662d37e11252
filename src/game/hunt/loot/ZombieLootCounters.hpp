#pragma once

#include "engine/core/BigAmount.hpp"

namespace brindle {

/// What the kills have paid since the hunt's scene was loaded, before any boost.
struct ZombieLootCounters {
    BigAmount moneyCount;
    int starCount = 0;
    int coinCount = 0;
};

}  // namespace brindle
