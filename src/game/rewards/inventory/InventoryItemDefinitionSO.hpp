#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/stats/StatModifier.hpp"

namespace brindle {

class Model;

enum class EInventoryItemType { Hat, Shirt, Pants, Weapon };
enum class EInventoryItemRarity { Common, Rare, Epic, Legendary };

/// One kind of equipment. Each has a profit bonus, which is the one that feeding raises.
class InventoryItemDefinitionSO final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// What the save calls this kind.
    std::string id;
    std::string displayName;
    Sprite itemSprite;
    /// The piece that the hero wears.
    Model* item3DVisualMesh = nullptr;
    EInventoryItemType type = EInventoryItemType::Hat;
    EInventoryItemRarity rarity = EInventoryItemRarity::Common;
    std::vector<InventoryItemStatModifier> statModifiers;
};

/// The first bonus to the stat of that name, or null.
const InventoryItemStatModifier* FindStatModifier(const std::vector<InventoryItemStatModifier>& modifiers,
                                                  std::string_view statName);

}  // namespace brindle
