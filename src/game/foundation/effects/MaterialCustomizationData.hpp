#pragma once

#include <vector>

#include "engine/scene/Designer.hpp"

namespace brindle {

/// The designers' swatches for the three kinds of figure. The game keeps them and reads none.
struct MaterialCustomizationData final : Asset {
    std::vector<Color> serverMaterials, villagerMaterials, zombieMaterials;
    Color defaultServer, defaultVillager, defaultZombie;

    void Describe(Fields& fields) override {
        fields.Optional("serverMaterials", serverMaterials);
        fields.Optional("villagerMaterials", villagerMaterials);
        fields.Optional("zombieMaterials", zombieMaterials);
        fields.Optional("defaultServer", defaultServer);
        fields.Optional("defaultVillager", defaultVillager);
        fields.Optional("defaultZombie", defaultZombie);
    }
};

}  // namespace brindle
