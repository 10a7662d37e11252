#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;

/// A villager's poses and props while it sleeps or works. A pose lasts until `StopAnim`.
class VillagerWorkshopAnim final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitLoot(const Object& target);
    void InitRadio(const Object& target);
    void InitBar(const Object& target);
    void InitGym(const Object& target);
    void InitFrontRadioWorkshop();
    void InitSleep();
    void InitSleepMilitary(const Object& bed);
    void StopAnim();

private:
    Routine FireMissiles();
    void Strike(std::string_view pose);
    void Face(Vec3 point) const;

    Ref<Animator> animator;
    Ref<Object> gunModel;
    Ref<Object> bottleModel;
    Ref<Object> chair;
    Ref<Object> model;

    /// The animator's flag that is on, if any.
    std::string_view _pose;
    RoutineHandle _firing;
};

}  // namespace brindle
