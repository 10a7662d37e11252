#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Tells content when the particle system on its object has played out, which is the moment to go back to a
/// pool.
class ParticleSystemPoolable final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Event<> onDisableParticle;
};

}  // namespace brindle
