#pragma once

#include "engine/core/BigAmount.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

/// The amount that bounces up over a pooled burst of notes or coins.
class MoneyBlust final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _startScale = moneyText->Self().LocalScale(); }

    void Init(BigAmount money, Color color);

private:
    Ref<Text> moneyText;

    Vec3 _startScale{1};
    Tween _tween;
};

}  // namespace brindle
