/*
 * Draws health as a fill and a percentage, both taken from one ratio where 1 is full. Setting
 * moves the fill at once, while tweening slides it there as the text jumps straight to the new
 * value; the boss's bar adds a title and a picture.
 */
#include "game/hunt/screens/Healthbar.hpp"

#include <fmt/core.h>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {
namespace {

constexpr float kFillSeconds = 0.25F;

// Clamps before rounding to the nearest whole percent: 1.2 reads "100%", and 0.004 reads "0%"
// though some health is left.
std::string HealthPercent(float ratio) {
    return fmt::format("{}%", std::lround(Clamp01(ratio) * 100));
}

}  // namespace

void Healthbar::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("fillImg", fillImg);
    fields.Required("healthText", healthText);
}

void Healthbar::SetHealth(float ratio) {
    SetFillAmount(ratio);
    SetHealthText(HealthPercent(ratio));
}

void Healthbar::TweenHealth(float ratio) {
    SetFillAmountTween(ratio);
    SetHealthText(HealthPercent(ratio));
}

void Healthbar::SetFillAmount(float value) {
    // A tween still running would go on writing the fill over this value.
    _tween.Stop();
    fillImg->SetFillAmount(value);
}

void Healthbar::SetFillAmountTween(float value) {
    _tween.Stop();
    _tween = Tween::Fill(*fillImg, value, kFillSeconds);
}

void Healthbar::SetHealthText(std::string_view value) const {
    healthText->SetText(value);
}

void Healthbar::SetAnchoredPosition(Vec2 pos) const {
    Rect::Of(Self()).SetAnchoredPosition(pos);
}

void BossHealthbar::Describe(Fields& fields) {
    Healthbar::Describe(fields);
    fields.Required("titleText", titleText);
    fields.Required("img", img);
}

void BossHealthbar::SetTitleText(std::string_view value) const {
    titleText->SetText(value);
}

void BossHealthbar::SetImage(Sprite sprite) const {
    img->SetSprite(sprite);
}

}  // namespace brindle
