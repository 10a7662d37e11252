#pragma once

#include "engine/ui/Rect.hpp"

namespace brindle {

/// Fades, disarms or opens to touches all that is on and below its object. At alpha 0 that costs nothing to
/// draw and takes no touches.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    void Describe(Fields& fields) override;
    void OnCreate() override { GetRect().parts.group = this; }
    void OnDestroy() override { GetRect().parts.group = nullptr; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace brindle
