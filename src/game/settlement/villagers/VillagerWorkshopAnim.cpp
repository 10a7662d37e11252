/*
 * Poses a villager for sleep or work through animator parameters, props and the offset of its
 * model. Each Init method sets up one pose, and StopAnim puts everything back, whichever pose it
 * was. StopAnim has to come between two poses, because a new pose overwrites the remembered flag
 * without switching the old one off. The front pose also runs a firing loop, which lasts until it
 * is stopped.
 */
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/zombies/BulletMissile.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"

namespace brindle {
namespace {

// Exercises count from 1, as 0 in the animator's "Gym" stands for none.
constexpr int kGymExercises = 3;
constexpr float kSecondsPerMissile = 0.2F;
constexpr Vec3 kSleepAngles{0, 118, 0};
constexpr Vec3 kSleepLift{0, 0.24F, 0};
constexpr Vec3 kBunkAngles{0, 180, 0};

}  // namespace

void VillagerWorkshopAnim::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("gunModel", gunModel);
    fields.Required("bottleModel", bottleModel);
    fields.Required("chair", chair);
    fields.Required("model", model);
}

void VillagerWorkshopAnim::InitLoot(const Object& target) {
    Face(target.Position());
    gunModel->SetActive(true);
    Strike("Loot");
}

void VillagerWorkshopAnim::InitRadio(const Object& target) {
    Face(target.Position());
    chair->SetActive(true);
    Strike("Radio");
}

void VillagerWorkshopAnim::InitBar(const Object& target) {
    Face(target.Position());
    bottleModel->SetActive(true);
    Strike("Sit");
}

// Uses a number in place of a flag, so _pose stays empty and StopAnim resets "Gym" separately.
void VillagerWorkshopAnim::InitGym(const Object& target) {
    Face(target.Position());
    animator->SetInteger("Gym", Random::Range(1, kGymExercises + 1));
}

// Takes no target: FireMissiles turns the model to each zombie it picks.
void VillagerWorkshopAnim::InitFrontRadioWorkshop() {
    gunModel->SetActive(true);
    Strike("Loot");
    // Stops an earlier loop first, so that two never fire together.
    _firing.Stop();
    _firing = StartRoutine(FireMissiles());
}

Routine VillagerWorkshopAnim::FireMissiles() {
    const VillagerTown& town = Self().Get<Villager>().Town();
    while (true) {
        // The wait stands at the top so that the continue below passes through it as well.
        // Otherwise the loop would spin without pause while there are no zombies.
        co_await Seconds(kSecondsPerMissile);
        // Picked anew for each shot, so no zombie is held across a wait, during which it might
        // vanish.
        VillagerAreaZombie* zombie = town.villagerArea->GetRandomZombie();
        if (!zombie) continue;
        Face(zombie->Position());
        town.poolManager->BulletMissile().PullAt<BulletMissile>(gunModel->Position()).Init(*zombie);
    }
}

void VillagerWorkshopAnim::InitSleep() {
    Strike("Sleep");
    model->SetLocalRotation(FromEuler(kSleepAngles));
    // Relative to the villager, unlike the bunk pose.
    model->SetLocalPosition(kSleepLift);
}

void VillagerWorkshopAnim::InitSleepMilitary(const Object& bed) {
    Strike("Sleep");
    model->SetLocalRotation(FromEuler(kBunkAngles));
    // A world position: the model lies on the bed even if the villager itself stands elsewhere.
    // StopAnim brings it back by clearing the local offset.
    model->SetPosition(bed.Position());
}

void VillagerWorkshopAnim::StopAnim() {
    _firing.Stop();
    // Forgets the pose while switching it off, so a second call leaves the flags alone.
    if (!_pose.empty()) animator->SetBool(std::exchange(_pose, {}), false);
    animator->SetInteger("Gym", 0);
    bottleModel->SetActive(false);
    gunModel->SetActive(false);
    chair->SetActive(false);
    model->SetLocalRotation(kNoRotation);
    model->SetLocalPosition(Vec3(0));
}

void VillagerWorkshopAnim::Strike(std::string_view pose) {
    // Keeps a view and not a copy, so the text must outlive the pose. The callers pass literals,
    // which do.
    _pose = pose;
    animator->SetBool(pose, true);
}

void VillagerWorkshopAnim::Face(Vec3 point) const {
    // Turns the model and not the villager, so StopAnim can undo it by clearing the local
    // rotation.
    model->SetRotation(LookRotation(Flat(point - model->Position())));
}

}  // namespace brindle
