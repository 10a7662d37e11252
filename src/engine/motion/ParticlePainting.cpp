/*
 * Paints the particles of running systems as quads, along one of two paths. A system below a Rect
 * is painted by a graphic on its own object, in the canvas's order; the others are painted by
 * PaintWorld, facing the camera. Both paths ask LookOf for each particle's state at the system's
 * present time and change no particle.
 */
#include "engine/motion/ParticleSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/QuadList.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

QuadCorners ParticleCorners(Vec3 centre, Vec3 right, Vec3 up, const ParticleLook& look) {
    const float radians = glm::radians(look.degrees);
    // Half the size along the turned axes. At 0 degrees across follows right and along follows up;
    // at 90 degrees across follows up. The lengths of right and up scale the quad.
    const Vec2 turn = Vec2(std::cos(radians), std::sin(radians)) * look.size / 2.0F;
    const Vec3 across = right * turn.x + up * turn.y;
    const Vec3 along = up * turn.x - right * turn.y;
    return {centre - across - along, centre + across - along, centre + across + along,
            centre - across + along};
}

}  // namespace

/// Gives a system its turn in a canvas's order of drawing.
class ParticleSystem::CanvasGraphic final : public Graphic {
public:
    explicit CanvasGraphic(const ParticleSystem& system) : _system(system) {}

    void Paint(const Brush& brush) override { _system.PaintOnCanvas(brush); }

private:
    const ParticleSystem& _system;
};

void ParticleSystem::OnCreate() {
    // Decided on creation; PaintWorld relies on it to leave out what the canvas paints.
    _isOnCanvas = Self().FindInParents<Rect>() != nullptr;
    if (_isOnCanvas) Self().Add<CanvasGraphic>(*this);
}

void ParticleSystem::PaintWorld(const Camera& camera, QuadList& quads) {
    _running.ForEach([&](const ParticleSystem& system) {
        if (!system._isOnCanvas && camera.Layers().Has(system.Self().GetLayer()))
            system.PaintFacing(camera, quads);
    });
}

ParticleLook ParticleSystem::LookOf(const Particle& particle, Quat facing) const {
    ParticleLook look =
        style.At(particle.seed, static_cast<float>(_now - particle.born), facing, _isOnCanvas);
    // Cancels the system's movement since the birth. Born at x = 2 with the system now at 5, a
    // particle gets -3, and adding the present position brings it back to 2.
    if (!follow) look.offset += particle.origin - Position();
    return look;
}

void ParticleSystem::PaintOnCanvas(const Brush& brush) const {
    const Placement& placement = brush.placement;
    brush.quads.style.isAdditive = additive;
    for (const Particle& particle : _particles) {
        // No rotation here, as the placement already applies its own to the offset and the
        // corners.
        const ParticleLook look = LookOf(particle, kNoRotation);
        const Vec3 centre(placement.Apply(Vec2(look.offset)), 0);
        brush.quads.Add(ParticleCorners(centre, Vec3(placement.right, 0), Vec3(placement.up, 0), look),
                        sprite, look.color * brush.color);
    }
    // The quad list is shared with whatever the canvas paints next, which must not inherit the
    // additive style.
    brush.quads.style.isAdditive = false;
}

void ParticleSystem::PaintFacing(const Camera& camera, QuadList& quads) const {
    const Quat view = camera.Self().Rotation();
    quads.style.isAdditive = additive;
    for (const Particle& particle : _particles) {
        const ParticleLook look = LookOf(particle, Self().Rotation());
        // Drawn a little nearer than it is, so that the ground does not cut off its lower half.
        const Vec3 centre = Position() + look.offset - view * kForward * (look.size / 2);
        quads.Add(ParticleCorners(centre, view * kRight, view * kUp, look), sprite, look.color);
    }
}

}  // namespace brindle
