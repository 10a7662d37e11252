#pragma once

#include "engine/scene/Scenes.hpp"

namespace brindle {

/// Asks at once for a scene to come or go; a routine may await the result.
struct AsyncSceneLoad {
    /// The scene is the active one from its first callback on, so what it spawns stays with it.
    static SceneOperation LoadAsync(const SceneReference& scene) {
        return Scenes::Load(scene.name, Scenes::Arrival::Active);
    }

    static SceneOperation UnloadAsync(const SceneReference& scene) { return Scenes::Unload(scene.name); }
};

}  // namespace brindle
