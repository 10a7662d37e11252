/*
 * Shows the villager count as "count/max" text and picks the background to go with it.
 */
#include "game/settlement/population/VillagerResource.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void VillagerResource::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("villagerCountText", villagerCountText);
    fields.Required("bg", bg);
    fields.Required("normal", normal);
    fields.Required("fullNormal", fullNormal);
}

void VillagerResource::SetVillagerCount(int count, int maxCount) {
    villagerCountText->SetText(fmt::format("{}/{}", count, maxCount));
    // Only an exact match counts as full: 7/8 keeps the normal sprite, 8/8 swaps it.
    bg->SetSprite(count == maxCount ? fullNormal : normal);
}

}  // namespace brindle
