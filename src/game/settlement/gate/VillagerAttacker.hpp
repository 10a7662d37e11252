#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;
class GateController;

/// Runs a newcomer straight to the gate, knocks, and hands over to the `Villager` on its object when the gate
/// opens.
class VillagerAttacker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    /// Enables it.
    void RunTo(const GateController& gate);

private:
    void KnockPhase();
    void EnterCity();
    void DeActive() { SetActive(false); }

    Ref<Animator> animator;

    Vec3 _gatePos{0};
    bool _hasKnocked = false;
};

}  // namespace brindle
