#pragma once

#include "engine/scene/Asset.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class SceneSettingsSO;
class Villager;

struct LevelData {
    TemplateOf<Villager> villager;
    Sprite sceneIcon;

    void Describe(Fields& fields);
};

/// Each town's villagers and its picture, in the order of play.
class LevelDataSO final : public Asset {
public:
    void Describe(Fields& fields) override;

    const TemplateOf<Villager>& GetVillager() const { return Ahead(0).villager; }
    Sprite GetCurrentSprite() const { return Ahead(0).sceneIcon; }
    /// After the last town comes the first.
    Sprite GetAfterSprite() const { return Ahead(1).sceneIcon; }

private:
    const LevelData& Ahead(int towns) const;

    SceneSettingsSO* sceneSettings = nullptr;
    std::vector<LevelData> data;
};

}  // namespace brindle
