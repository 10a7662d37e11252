#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

/// Scales its object by the screen's height over its width, times a factor for tablets or for phones.
class UIPanelScaler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    float tablet = 1;
    float phone = 1;
};

/// Keeps its object facing the way the main camera does, or turns it once and goes.
class CanvasCameraLook final : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFrame() override;

private:
    bool oneTime = false;
};

/// Gives a popup's body a little bounce whenever the group on this object appears, whoever shows it.
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _group = &Self().Get<CanvasGroup>(); }
    void AfterFrame() override;

private:
    Ref<Object> body;
    float fromScale = 0.92F;
    float seconds = 0.2F;

    CanvasGroup* _group = nullptr;
    bool _wasShown = false;
    Tween _tween;
};

}  // namespace brindle
