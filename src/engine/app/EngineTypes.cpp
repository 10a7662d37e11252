/*
 * Enters the engine's own types in the registry that the caller passes in, one line for each,
 * grouped by area. The application hands such a registry to the library, which loads scenes and
 * templates with it. An engine type that content is to use needs its header included above and a
 * line below.
 */
#include "engine/app/EngineTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/input/ActionMap.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/IdleMotion.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/navigation/NavArea.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/Trigger.hpp"
#include "engine/scene/TypeRegistry.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DebugPanel.hpp"
#include "engine/services/HouseAdverts.hpp"
#include "engine/services/Social.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/FitsList.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/Camera.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "engine/visual/Portrait.hpp"
#include "engine/visual/Wardrobe.hpp"

namespace brindle {

void AddEngineTypes(TypeRegistry& types) {
    // Visuals
    types.Add<Camera>();
    // Not only components are entered: models are assets, loaded by folder through
    // `Library::LoadAll<Model>`, while a `ModelRenderer` sits on an object and shows one.
    types.Add<Model>();
    types.Add<ModelRenderer>();
    types.Add<Portrait>();
    types.Add<RenderTexture>();
    types.Add<Vignette>();
    types.Add<Wardrobe>();
    types.Add<WornPiece>();

    // Motion
    types.Add<AnimationClip>();
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<IdleMotion>();
    types.Add<ParticleSystem>();

    // Physics and navigation
    types.Add<BoxCollider>();
    // Content names these types as keys: a template with `"SphereCollider": {}` gets this one with
    // its defaults.
    types.Add<SphereCollider>();
    types.Add<Trigger>();
    types.Add<RigidBody>();
    types.Add<NavAgent>();
    types.Add<NavArea>();
    // An obstacle is separate from a collider: agents heed the one and rays the other, so an
    // object that should stop both carries both.
    types.Add<NavObstacle>();

    // Input
    types.Add<ActionMapAsset>();

    // Interface
    types.Add<Rect>();
    // `Rect`, `Image` and some others have no header of their own name in the list above; they
    // come in with the rest of the interface's headers.
    types.Add<Canvas>();
    types.Add<SafeArea>();
    types.Add<CanvasGroup>();
    types.Add<Image>();
    types.Add<CutoutUI>();
    types.Add<Text>();
    types.Add<Button>();
    types.Add<Slider>();
    types.Add<RowLayout>();
    types.Add<ColumnLayout>();
    types.Add<GridLayout>();
    types.Add<ScrollView>();
    types.Add<FitsList>();

    // Sound and services
    types.Add<AdvertCard>();
    types.Add<Analytics>();
    types.Add<DebugPanel>();
    types.Add<HouseAdverts>();
    types.Add<AudioSource>();
    types.Add<Social>();
}

}  // namespace brindle
