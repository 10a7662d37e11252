#pragma once

#include <optional>

#include "engine/motion/Tween.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/levels/LevelSystem.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Image;
class Slider;

/// The bar that counts the road pieces of the current area. Its count is saved only at checkpoints.
class ZombieHuntProgress final : public GroupView {
public:
    void Describe(Fields& fields) override;

    void InitializeProgress();
    /// Slides to the end of the piece that is being driven.
    void SetSliderTween(float duration);
    void ResetProgress();
    void SetProgressImage(Sprite sprite) const;
    LevelSystem& Levels() { return _levelSystem.value(); }

private:
    void StartAfresh();

    Ref<Image> progressSliderIcon;
    Ref<Slider> slider;

    std::optional<LevelSystem> _levelSystem;
    Tween _sliderTween;
};

}  // namespace brindle
