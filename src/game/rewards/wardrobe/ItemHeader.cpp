#include "game/rewards/wardrobe/ItemHeader.hpp"

#include <fmt/format.h>

#include "engine/scene/Designer.hpp"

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
    const std::string gained = gain > 0 ? fmt::format("+{}", gain) : "";
    levelText->SetText(fmt::format("Lvl.{}{}/{}", item.CurrentLevel(), gained, InventoryItem::kMaxLevel));
}

}  // namespace brindle
