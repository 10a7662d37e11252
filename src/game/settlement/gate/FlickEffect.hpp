#pragma once

#include "engine/motion/Tween.hpp"

namespace brindle {

class ModelRenderer;

/// Outlines a model and fades its tint to a colour and back, over and over, until it is stopped or destroyed.
class FlickEffect {
public:
    /// `flickerSpeed` is the seconds of one fade.
    FlickEffect(ModelRenderer& objectRenderer, Color targetColor, float flickerSpeed);
    FlickEffect(const FlickEffect&) = delete;
    FlickEffect& operator=(const FlickEffect&) = delete;
    ~FlickEffect() { StopFlick(); }

    void StartFlick();
    /// Gives the model the tint back that it had at the start.
    void StopFlick();

private:
    Ref<ModelRenderer> _objectRenderer;
    Color _targetColor;
    float _flickerSpeed;
    Color _currentColor;
    Tween _flicker;
};

}  // namespace brindle
