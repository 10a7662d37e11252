#pragma once

#include "engine/visual/ModelRenderer.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// Dresses a figure in what the player has equipped. It must be given the inventory before it starts.
class CharacterAvatar final : public Component {
public:
    struct VisualSlot {
        EInventoryItemType type = EInventoryItemType::Hat;
        /// Where the figure wears it, such as "hat".
        std::string place;
        Model* defaultMesh = nullptr;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Initialize(Inventory& inventory) { _inventory = &inventory; }
    void Start() override;
    void OnDestroy() override;

    const std::vector<VisualSlot>& VisualSlots() const { return visualSlots; }

private:
    void OnItemEquipped(InventoryItem& item) const {
        Wear(item.Definition().type, item.Definition().item3DVisualMesh);
    }
    void OnItemUnequipped(InventoryItem& item) const { Wear(item.Definition().type, nullptr); }
    /// Without a piece, what the figure wore at first.
    void Wear(EInventoryItemType type, Model* piece) const;

    Ref<ModelRenderer> figure;
    std::vector<VisualSlot> visualSlots;

    Inventory* _inventory = nullptr;
};

}  // namespace brindle
