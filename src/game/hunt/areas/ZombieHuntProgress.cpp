/*
 * Shows progress through an area as a slider backed by a level count. InitializeProgress or
 * ResetProgress must run before Levels is used, since both create the level system that it
 * returns.
 */
#include "game/hunt/areas/ZombieHuntProgress.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/hunt/areas/Area.hpp"

namespace brindle {

void ZombieHuntProgress::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("progressSliderIcon", progressSliderIcon);
    fields.Required("slider", slider);
}

void ZombieHuntProgress::StartAfresh() {
    _sliderTween.Stop();
    // Replaces any earlier level system, so nothing counted in memory carries over.
    _levelSystem.emplace(ConstantLevelStrategy(Area::kPieces), "ZombieHuntProgressBar", false);
}

void ZombieHuntProgress::InitializeProgress() {
    StartAfresh();
    Levels().Load();
    slider->SetValue(Levels().GetLevelRatio());
}

void ZombieHuntProgress::SetSliderTween(float duration) {
    // Two slides at once would both write the slider's value.
    _sliderTween.Stop();
    _sliderTween = Tween::SliderValue(*slider, Levels().GetNextLevelRatio(), duration);
}

void ZombieHuntProgress::ResetProgress() {
    Log::Info("Resetting Zombie Hunt level progress!");
    // This also stops a running slide, which would otherwise move the bar away from the 0 set
    // below.
    StartAfresh();
    Levels().ResetData();
    Levels().Save();
    slider->SetValue(0);
}

void ZombieHuntProgress::SetProgressImage(Sprite sprite) const {
    progressSliderIcon->SetSprite(sprite);
}

}  // namespace brindle
