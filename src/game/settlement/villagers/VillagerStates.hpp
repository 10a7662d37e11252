#pragma once

#include "engine/core/Ref.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

class Object;
class Villager;
class Workshop;

/// One of the three things that a villager does. Each villager owns one of each kind.
class VillagerStateMachineBase {
public:
    explicit VillagerStateMachineBase(Villager& villager) : _villager(villager) {}
    virtual ~VillagerStateMachineBase() = default;

    virtual void EnterState() = 0;
    virtual void ExitState() {}

protected:
    Villager& _villager;
};

/// Queues at the counter until its order is complete. The first to do so sets off the building of its house.
class OrderVillagerState final : public VillagerStateMachineBase {
public:
    using VillagerStateMachineBase::VillagerStateMachineBase;

    void EnterState() override;
};

/// Walks home and sleeps, which earns the town a coin.
class SleepVillagerState final : public VillagerStateMachineBase {
public:
    using VillagerStateMachineBase::VillagerStateMachineBase;

    void EnterState() override;
    void ExitState() override;

private:
    void Sleep();
    void Wake();

    /// What it holds of its house while it sleeps there; either may be null.
    const Object* _spot = nullptr;
    const Object* _bed = nullptr;
};

/// Walks to the next workshop, if there is one, waits for a place there and works off its last order.
class WorkshopVillagerState final : public VillagerStateMachineBase {
public:
    using VillagerStateMachineBase::VillagerStateMachineBase;

    void EnterState() override;
    void ExitState() override;

    /// For the workshop, when it has a place free.
    void StartWork();
    bool GetIsWorking() const { return _isWorking; }

private:
    void FinishWork();

    Ref<Workshop> _workshop;
    bool _isWorking = false;
};

/// The order in which a villager goes through its states.
class ChangeStateData : public Asset {
public:
    /// After working.
    virtual void ChangeState(Villager& villager) const = 0;
    /// After sleeping.
    virtual void ChangeState2(Villager& villager) const = 0;
    /// After ordering.
    virtual void ChangeState3(Villager& villager) const = 0;
};

/// Order, sleep, work.
class OrderStateData final : public ChangeStateData {
public:
    void ChangeState(Villager& villager) const override;
    void ChangeState2(Villager& villager) const override;
    void ChangeState3(Villager& villager) const override;
};

/// Order, work, sleep.
class SleepStateData final : public ChangeStateData {
public:
    void ChangeState(Villager& villager) const override;
    void ChangeState2(Villager& villager) const override;
    void ChangeState3(Villager& villager) const override;
};

}  // namespace brindle
