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
#include "engine/services/Social.hpp"

namespace brindle {

void AddEngineTypes(TypeRegistry& types) {
    // Visuals

    // Motion
    types.Add<AnimationClip>();
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<IdleMotion>();
    types.Add<ParticleSystem>();

    // Physics and navigation
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<Trigger>();
    types.Add<RigidBody>();
    types.Add<NavAgent>();
    types.Add<NavArea>();
    types.Add<NavObstacle>();

    // Input
    types.Add<ActionMapAsset>();

    // Interface

    // Sound and services
    types.Add<Analytics>();
    types.Add<AudioSource>();
    types.Add<Social>();
}

}  // namespace brindle
