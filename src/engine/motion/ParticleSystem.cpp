/*
 * Runs particle systems on their own clocks, from Play through emission to onStopped. Begin puts a
 * system in the running roster, AdvanceAll moves each one there on by a frame, and a system leaves
 * once it and the systems among its children are done. Particles store only seed, times and
 * origin.
 */
#include "engine/motion/ParticleSystem.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

LaunchLocal<RandomStream> particleSeeds;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    style.Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("additive", additive);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Expect(burst >= 0 && rate >= 0, "rate", "no negative rate or burst");
    fields.Optional("seconds", seconds);
    fields.Expect(seconds > 0, "seconds", "more than 0");
    fields.Optional("delay", delay);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("follow", follow);
    fields.Optional("unscaled", unscaled);
    fields.Optional("onStopped", onStopped);
}

void ParticleSystem::Expose(Operations& operations) {
    operations.Add("Play", this, &ParticleSystem::Play);
    operations.Add("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _seat.Leave();
    _particles.clear();
    _isPlaying = false;
}

void ParticleSystem::Play() {
    Self().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

// Ends only the emission; living particles finish their lives, and onStopped waits for them.
void ParticleSystem::Stop() {
    Self().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear() {
    Self().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Begin() {
    if (!IsEnabled() || !Self().IsActive()) return;
    _running.Join(_seat, *this);
    // Playing again moves the start of emission but keeps the particles already in flight.
    _emitsFrom = _now + delay;
    _isPlaying = true;
}

void ParticleSystem::AdvanceAll() {
    _running.ForEach([](ParticleSystem& system) { system.Advance(); });
}

// Emitting here rather than in `Play` lets a pooled effect be placed after it was switched on.
void ParticleSystem::Advance() {
    const double before = _now;
    _now += unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    std::erase_if(_particles, [this](const Particle& particle) { return particle.dies <= _now; });
    if (_isPlaying && _now > _emitsFrom) Emit(before - _emitsFrom, _now - _emitsFrom);
    if (!_particles.empty()) return;

    // Without a rate there is only the burst at the start, so the system need not wait out its
    // seconds.
    if (!loop && _now > _emitsFrom + (rate > 0 ? seconds : 0)) _isPlaying = false;
    if (IsBusy()) return;
    // Leaves before raising, so that a listener may call Play and join again.
    _seat.Leave();
    onStopped.Raise();
}

void ParticleSystem::Emit(double from, double to) {
    from = std::max(from, 0.0);
    if (!loop) to = std::min<double>(to, seconds);
    // Takes the rounds that begin within from up to, but not including, to, so adjoining frames
    // never repeat one. With 2 seconds, a frame from 1.9 to 2.1 holds the burst at 2.
    for (double round = std::ceil(from / seconds); round * seconds < to; ++round) {
        for (int count = 0; count < burst; ++count) Bear(_emitsFrom + round * seconds);
    }
    // Births keep their exact times whatever the frame rate: at rate 10, a frame from 0.25 to 0.45
    // bears particles at 0.3 and 0.4. At rate 0 the loop does not run, so nothing is divided by 0.
    for (double index = std::ceil(from * rate); index < to * rate; ++index) Bear(_emitsFrom + index / rate);
}

void ParticleSystem::Bear(double time) {
    const std::uint64_t seed = particleSeeds->Next();
    _particles.push_back({seed, time, time + style.Life(seed), Position()});
}

bool ParticleSystem::IsBusy() const {
    if (_isPlaying) return true;
    bool isBusy = false;
    Self().ForEachInChildren<ParticleSystem>([&isBusy](const ParticleSystem& system) {
        isBusy |= system._isPlaying || !system._particles.empty();
    });
    return isBusy;
}

}  // namespace brindle
