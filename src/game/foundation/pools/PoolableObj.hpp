#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

namespace brindle {

/// What a pool asks of the components that it keeps.
template <class T>
class IPoolable {
public:
    /// Takes the action that gives the instance back to its pool.
    virtual void Initialize(std::function<void(T&)> returnAction) = 0;
    virtual void ReturnToPool() = 0;

protected:
    ~IPoolable() = default;
};

/// Every pooled template carries one. To give an instance back, deactivate its object.
class PoolableObj final : public Component, public IPoolable<PoolableObj> {
public:
    void Initialize(std::function<void(PoolableObj&)> returnAction) override {
        _returnAction = std::move(returnAction);
    }

    void ReturnToPool() override {
        if (_returnAction) _returnAction(*this);
    }

    void OnDisable() override { ReturnToPool(); }

private:
    std::function<void(PoolableObj&)> _returnAction;
};

}  // namespace brindle
