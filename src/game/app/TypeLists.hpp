#pragma once

namespace brindle {

class TypeRegistry;

// One list a floor, each in a folder of its own so that they compile apart.
void AddFoundationTypes(TypeRegistry& types);
void AddRewardsTypes(TypeRegistry& types);
void AddHuntTypes(TypeRegistry& types);
void AddSettlementTypes(TypeRegistry& types);
void AddProgressionTypes(TypeRegistry& types);

}  // namespace brindle
