#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.hpp"
#include "engine/scene/Scenes.hpp"

namespace brindle {

/// The game's scenes, and which town the player is in.
class SceneSettingsSO final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<SceneReference>& PersistentScenes() const { return persistentScenes; }
    const SceneReference& SplashScene() const { return splashScene; }
    const SceneReference& ZombieHuntScene() const { return zombieHuntScene; }
    float SplashScreenLoadingTime() const { return splashScreenLoadingTime; }

    /// The current town's index, a plain preference. One outside the list is replaced by the nearest town's.
    int Level() const;
    bool IsStoredLevelATown() const;
    void SetLevel(int level);
    int LevelCount() const { return static_cast<int>(levelScene.size()); }
    const SceneReference& LevelScene() const { return levelScene[Level()]; }
    std::string LevelName(int index) const;

    std::vector<SceneReference> levelScene;

private:
    float splashScreenLoadingTime = 3;
    std::vector<SceneReference> persistentScenes;
    SceneReference splashScene;
    SceneReference zombieHuntScene;
};

}  // namespace brindle
