#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// The resource bar's count of villagers, which changes its look when the town is full.
class VillagerResource final : public ObjectView {
public:
    void Describe(Fields& fields) override;
    void HideInitial() override {}

    void SetVillagerCount(int count, int maxCount);

private:
    Ref<Text> villagerCountText;
    Ref<Image> bg;
    Sprite normal;
    Sprite fullNormal;
};

}  // namespace brindle
