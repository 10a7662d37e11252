/*
 * Reads a chest's looks and odds from designer data, and plays the chest's animations together
 * with their sounds. The data names the visual's template; once started, the visual moves to the
 * chest layer and then answers to named triggers.
 */
#include "game/rewards/chests/ChestData.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/scene/Layer.hpp"
#include "game/foundation/settings/SettingsManager.hpp"

namespace brindle {
namespace {

const NeededName kChestLayer(Layer::kNames, "Chest Render Texture");

}  // namespace

void ChestWorldVisual::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("subItemParent", subItemParent);
    fields.Optional("sounds", sounds);
}

void ChestWorldVisual::Play(std::string_view trigger) const {
    animator->SetTrigger(trigger);
    // A sound is optional for each trigger: without an entry the animation plays silently.
    if (const auto sound = sounds.find(trigger); sound != sounds.end()) {
        SettingsManager::OnInterfaceSound.Raise(sound->second);
    }
}

void ChestWorldVisual::Start() {
    Self().SetLayer(Layer::Named(kChestLayer.name));
}

void ChestRewardChanceContext::Describe(Fields& fields) {
    fields.Required("chance", chance);
    fields.Required("rarity", rarity);
}

void ChestData::Describe(Fields& fields) {
    fields.Required("chestIcon", chestIcon);
    fields.Required("chestRarity", chestRarity);
    fields.Required("chestWorldVisualObj", chestWorldVisualObj);
    fields.Optional("chanceContextList", chanceContextList);
    fields.Optional("itemRewardRange", itemRewardRange);
    // RandomChestLoot takes the first number as the fewest draws and the last as the most, so the
    // list needs exactly two.
    fields.Expect(itemRewardRange.size() == 2, "itemRewardRange", "the fewest and the most draws");
}

}  // namespace brindle
