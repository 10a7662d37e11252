#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// A line that tells the player why something was refused, then rises and fades. A new one replaces the last.
class WarningUIText final : public GroupView {
public:
    static constexpr float kUsualSeconds = 3.5F;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void InitializeWarningText(const std::string& description, float duration = kUsualSeconds);

private:
    Ref<Text> warningText;

    Vec2 _initialPos{0};
    Tween _seq;
};

}  // namespace brindle
