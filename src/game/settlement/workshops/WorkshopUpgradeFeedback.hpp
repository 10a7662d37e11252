#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

class PoolManager;

/// A pooled icon with a text that rises from a point of the town, then returns to its pool.
class WorkshopUpgradeFeedback final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite upgradeIcon, std::string_view text);

private:
    Routine Anim();

    Ref<Image> icon;
    Ref<Text> upgradeText;
};

/// What such a popup shows for one kind of gain.
struct WorkshopUpgradeData {
    Sprite upgradeIcon;
    std::string upgradeText;

    void Describe(Fields& fields);
    void ShowAt(PoolManager& poolManager, Vec3 position) const;
};

}  // namespace brindle
