/*
 * Moves a bullet each frame by a share of its first offset to the aim, so it passes that point
 * after kSecondsToAim and keeps its speed. Contact with a Zombie deals damage and ends the bullet,
 * while an IBulletVictim dies and lets it fly on. One that meets no Zombie is switched off by
 * LifeTime.
 */
#include "game/hunt/rangers/BulletZombieHunt.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Designer.hpp"
#include "game/hunt/zombies/Zombie.hpp"

namespace brindle {
namespace {

constexpr float kSecondsToAim = 0.2F;
constexpr float kBulletLifeSeconds = 2;

}  // namespace

void BulletZombieHunt::Describe(Fields& fields) {
    fields.Optional("system", system);
}

void BulletZombieHunt::Init(Vec3 zombie, int damage, int income) {
    _damage = damage;
    _income = income;
    // Left unnormalized, since its length sets the speed: an aim 10 units away gives 50 units a
    // second, one 5 away gives 25.
    _direction = zombie - Position();
    Self().LookAt(zombie);
    StartRoutine(LifeTime());
    if (!system) return;
    // Removes particles left from the bullet's previous use.
    system->Clear();
    system->Play();
}

void BulletZombieHunt::Update() {
    Self().SetPosition(Position() + _direction * (Clock::Delta() / kSecondsToAim));
}

void BulletZombieHunt::OnTriggerEnter(Collider& other) {
    if (auto* zombie = other.Self().Find<Zombie>()) {
        zombie->Damage(_damage);
        Hit();
    } else if (auto* victim = other.Self().Find<IBulletVictim>()) {
        victim->Death(_income);
    }
}

Routine BulletZombieHunt::LifeTime() {
    co_await Seconds(kBulletLifeSeconds);
    SetActive(false);
}

}  // namespace brindle
