#pragma once

#include <string_view>

#include "engine/motion/Tween.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Image;
class Text;

/// A bar with its percentage, for the vehicle or a boss.
class Healthbar : public GroupView {
public:
    void Describe(Fields& fields) override;

    /// These two set both the fill and the text.
    void SetHealth(float ratio);
    void TweenHealth(float ratio);

    void SetFillAmount(float value);
    void SetFillAmountTween(float value);
    void SetHealthText(std::string_view value) const;
    void SetAnchoredPosition(Vec2 pos) const;

private:
    Ref<Image> fillImg;
    Ref<Text> healthText;

    Tween _tween;
};

class BossHealthbar final : public Healthbar {
public:
    void Describe(Fields& fields) override;

    void SetTitleText(std::string_view value) const;
    void SetImage(Sprite sprite) const;

private:
    Ref<Text> titleText;
    Ref<Image> img;
};

}  // namespace brindle
