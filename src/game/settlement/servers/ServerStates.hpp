#pragma once

#include "game/foundation/movers/TimerSystem.hpp"

namespace brindle {

class Server;
class Villager;

/// One of the four things that a server does. Each server owns one of each kind.
class ServerStateMachineBase {
public:
    explicit ServerStateMachineBase(Server& server) : _server(server) {}
    virtual ~ServerStateMachineBase() = default;

    virtual void EnterState() = 0;
    virtual void UpdateState() {}
    /// Stops the work timer, which clears the ring.
    virtual void ExitState();

protected:
    Server& _server;
};

/// Looks for work, a new order before an open one, and after a while without any walks home.
class IdleServerState final : public ServerStateMachineBase {
public:
    explicit IdleServerState(Server& server);

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override { _goInitialAreaTimer.StopTimer(); }

private:
    void GoHome();

    TimerSystem _goInitialAreaTimer;
    bool _isAfk = false;
};

/// Goes to the counter and writes down a villager's order, as soon as there is a machine to order from.
class TakeOrderServerState final : public ServerStateMachineBase {
public:
    using ServerStateMachineBase::ServerStateMachineBase;

    void Select(Villager& villager);
    void EnterState() override;

private:
    Routine TakeOrder();
    void PlaceOrder();

    Ref<Villager> _selectedVillager;
};

/// Makes one item at the slot of its job.
class ProduceServerState final : public ServerStateMachineBase {
public:
    using ServerStateMachineBase::ServerStateMachineBase;

    void EnterState() override;

private:
    void Produce(bool isInstant);
    void Finish();
    void ShowWork(bool isWorking) const;
};

/// Carries the item to its villager and is paid.
class GiveOrderServerState final : public ServerStateMachineBase {
public:
    /// For each delivered item, after the payment.
    static inline Event<> OnSellProduct;

    using ServerStateMachineBase::ServerStateMachineBase;

    void EnterState() override;

private:
    void HandOver();

    Ref<Object> _orderObj;
};

}  // namespace brindle
