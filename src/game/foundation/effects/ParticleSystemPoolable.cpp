/*
 * Passes the particle system's stop on to an event that content fills in, subscribing once, on
 * creation.
 */
#include "game/foundation/effects/ParticleSystemPoolable.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void ParticleSystemPoolable::Describe(Fields& fields) {
    fields.Required("onDisableParticle", onDisableParticle);
}

void ParticleSystemPoolable::OnCreate() {
    Self().Get<ParticleSystem>().onStopped.Add(*this, [this] { onDisableParticle.Raise(); });
}

}  // namespace brindle
