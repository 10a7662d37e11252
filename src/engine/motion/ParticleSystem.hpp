#pragma once

#include "engine/core/Random.hpp"
#include "engine/motion/ParticleStyle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class Camera;
class QuadList;
struct Brush;

/// Throws sprites, in the world or on a canvas; see docs/motion.md. `Play`, `Stop` and `Clear` reach the
/// systems below it too, so an effect of several layers is used through its topmost one.
class ParticleSystem final : public Component {
public:
    /// When the last particle, of this system and those below it, has died.
    Event<> onStopped;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts emitting from the beginning; particles in flight stay. Nothing plays on an inactive object.
    void Play();
    /// Stops emitting; particles in flight live out their lives.
    void Stop();
    void Clear();

    /// Emitting, or waiting for its particles to die without having been stopped.
    bool IsPlaying() const { return _isPlaying; }
    std::size_t ParticleCount() const { return _particles.size(); }

    /// For the application.
    static void AdvanceAll();
    /// For the renderer: adds the particles of every system that is on no canvas, facing the camera.
    static void PaintWorld(const Camera& camera, QuadList& quads);

private:
    class CanvasGraphic;

    struct Particle {
        std::uint64_t seed;
        double born;
        double dies;
        Vec3 origin;
    };

    void Begin();
    void Advance();
    void Emit(double from, double to);
    void Bear(double time);
    bool IsBusy() const;
    ParticleLook LookOf(const Particle& particle, Quat facing) const;
    void PaintOnCanvas(const Brush& brush) const;
    void PaintFacing(const Camera& camera, QuadList& quads) const;

    static inline Roster<ParticleSystem> _running;

    ParticleStyle style;
    Sprite sprite;
    /// Adds light instead of covering.
    bool additive = false;
    /// At the start of each round.
    int burst = 0;
    /// A second.
    float rate = 0;
    /// Of a round.
    float seconds = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    /// Particles move with the object, rather than staying where they were born.
    bool follow = false;
    bool unscaled = false;

    Roster<ParticleSystem>::Seat _seat;
    std::vector<Particle> _particles;
    double _now = 0;
    double _emitsFrom = 0;
    bool _isPlaying = false;
    bool _isOnCanvas = false;
};

}  // namespace brindle
