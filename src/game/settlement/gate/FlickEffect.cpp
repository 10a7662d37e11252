/*
 * Drives an endless back-and-forth tween of a model's tint, and puts tint and outline back when it
 * stops.
 */
#include "game/settlement/gate/FlickEffect.hpp"

#include "engine/visual/ModelRenderer.hpp"

namespace brindle {
namespace {

constexpr float kFlickOutlineWidth = 0.85F;

}  // namespace

FlickEffect::FlickEffect(ModelRenderer& objectRenderer, Color targetColor, float flickerSpeed)
    : _objectRenderer(&objectRenderer),
      _targetColor(targetColor == Color{0, 0, 0, 0} ? kBlack : targetColor),
      _flickerSpeed(flickerSpeed) {}

void FlickEffect::StartFlick() {
    // Restores the tint of a flicker still running, so that the next line does not save a
    // half-faded colour as the original.
    StopFlick();
    _currentColor = _objectRenderer->Tint();
    _objectRenderer->SetOutlineWidth(kFlickOutlineWidth);
    _flicker = Tween::Property(*_objectRenderer, &ModelRenderer::Tint, &ModelRenderer::SetTint, _targetColor,
                               _flickerSpeed);
    _flicker.Eased(Ease::Linear).Endless().Yoyo();
}

void FlickEffect::StopFlick() {
    // Without a running flicker no tint has been saved to give back, so the destructor may call
    // this at any time.
    if (!_objectRenderer || !_flicker.IsAlive()) return;
    _flicker.Stop();
    _objectRenderer->SetOutlineWidth(0);
    _objectRenderer->SetTint(_currentColor);
}

}  // namespace brindle
