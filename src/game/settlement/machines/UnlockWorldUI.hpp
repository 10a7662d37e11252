#pragma once

#include "engine/core/BigAmount.hpp"
#include "game/settlement/machines/MachinePanel.hpp"

namespace brindle {

class Button;

/// The panel of a locked machine: its name, and a button with its price.
class UnlockWorldUI final : public MachinePanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Vec2 GetButtonPos() const;

private:
    void Init() override;
    void ControlCost() override;
    void Unlock();

    Ref<Button> button;

    BigAmount _cost;
};

}  // namespace brindle
