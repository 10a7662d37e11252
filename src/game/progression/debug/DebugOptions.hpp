#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class DebugPanel;
class Hack;

/// Fills the debug panel with the game's cheats.
class DebugOptions final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void AddCheat(const std::string& name, void (Hack::*cheat)()) const;
    void AddTowns() const;
    void AddHaptics() const;

    Ref<DebugPanel> panel;
    Ref<Hack> hack;
};

}  // namespace brindle
