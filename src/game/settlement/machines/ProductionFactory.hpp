#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class ProductionMachine;

/// A machine's plot: it shows the lock marker, and keeps a machine that is not on offer from being tapped.
class ProductionFactory final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ControlIndicator();

    Ref<ProductionMachine> productionMachine;
    Ref<Object> indicator;
    /// What celebrates the unlock.
    Event<> onUnlocked;
};

}  // namespace brindle
