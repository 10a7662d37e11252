#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/inventory/InventoryItem.hpp"

namespace brindle {

/// What a screen about one item shows of it at the top. Its fields are listed among the screen's own.
struct ItemHeader {
    void Describe(Fields& fields);
    void Present(const InventoryItem& item, Sprite frame) const;
    void ShowLevel(const InventoryItem& item, int gain = 0) const;

    Ref<Text> itemNameText;
    Ref<Image> frameImage;
    Ref<Image> iconImage;
    Ref<Text> levelText;
    /// One child for each rarity.
    Ref<Object> starsParent;
};

}  // namespace brindle
