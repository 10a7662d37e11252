#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/scene/Template.hpp"
#include "game/rewards/inventory/InventoryItemDefinitionSO.hpp"

namespace brindle {

enum class EChestRarity { Common, Rare, Epic, Legendary };

/// A chest as the chest screen shows it. Its animator takes "Introduce", "Open", "Shake" and "Close".
class ChestWorldVisual final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void Play(std::string_view trigger) const;
    /// Where each revealed reward appears.
    Object& SubItemParent() const { return *subItemParent; }

private:
    Ref<Animator> animator;
    Ref<Object> subItemParent;
    /// By trigger.
    std::map<std::string, AudioClip, std::less<>> sounds;
};

struct ChestRewardChanceContext {
    /// From 0 to 1, once all the entries before it have lost.
    float chance = 0;
    EInventoryItemRarity rarity = EInventoryItemRarity::Common;

    void Describe(Fields& fields);
};

/// One kind of chest: its looks, and what a roll of its items can give.
class ChestData final : public Asset {
public:
    void Describe(Fields& fields) override;

    Sprite chestIcon;
    EChestRarity chestRarity = EChestRarity::Common;
    TemplateOf<ChestWorldVisual> chestWorldVisualObj;
    std::vector<ChestRewardChanceContext> chanceContextList;
    /// The fewest and the most draws.
    std::vector<int> itemRewardRange{1, 1};
};

}  // namespace brindle
