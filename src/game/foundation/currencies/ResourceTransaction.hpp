#pragma once

namespace brindle {

class Fields;
class ResourceSO;

/// An amount of a currency, as a designer sets it for a price or a reward.
struct ResourceTransaction {
    ResourceSO* resource = nullptr;
    int amount = 0;
    bool autoFetchAmountFromData = false;

    void Describe(Fields& fields);
};

}  // namespace brindle
