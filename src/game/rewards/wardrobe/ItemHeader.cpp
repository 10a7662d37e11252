#include "game/rewards/wardrobe/ItemHeader.hpp"

#include <fmt/format.h>

#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/LevelText.hpp"

namespace brindle {

void ItemHeader::Describe(Fields& fields) {
    fields.Required("itemNameText", itemNameText);
    fields.Required("frameImage", frameImage);
    fields.Required("iconImage", iconImage);
    fields.Required("levelText", levelText);
    fields.Required("starsParent", starsParent);
}

void ItemHeader::Present(const InventoryItem& item, Sprite frame) const {
    const InventoryItemDefinitionSO& definition = item.Definition();
    itemNameText->SetText(definition.displayName);
    frameImage->SetSprite(frame);
    iconImage->SetSprite(definition.itemSprite);
    int index = 0;
    for (Object* star : starsParent->Children())
        star->SetActive(index++ <= static_cast<int>(definition.rarity));
}

void ItemHeader::ShowLevel(const InventoryItem& item, int gain) const {
    // The level that the picked items would bring reads as the profit line beside it does, "Level 3 > 5 /
    // 20", rather than as a sum.
    const int level = item.CurrentLevel();
    const std::string gained = gain > 0 ? fmt::format(" > {}", level + gain) : "";
    levelText->SetText(fmt::format("{}{} / {}", LevelText(level), gained, InventoryItem::kMaxLevel));
}

}  // namespace brindle
