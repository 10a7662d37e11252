#pragma once

#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

/// A part of the interface that is laid out one way in the town, where it starts, and another in the hunt.
class ModeSwitch : public Component {
public:
    void OnEnable() override;
    void Start() override { ShowTown(); }

private:
    virtual void ShowTown() = 0;
    virtual void ShowHunt() = 0;
};

/// Swaps the town's layer of the interface for the hunt's.
class UIController final : public ModeSwitch {
public:
    void Describe(Fields& fields) override;

private:
    void ShowTown() override;
    void ShowHunt() override;

    Ref<CanvasGroup> mainUI;
    Ref<CanvasGroup> zombieHuntUI;
};

}  // namespace brindle
