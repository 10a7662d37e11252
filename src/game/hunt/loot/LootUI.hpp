#pragma once

#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class CanvasGroup;
class Image;
class Text;

/// A pooled label of an icon and an amount, which rises and fades.
class LootUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// When it has faded it moves to `initialParent`, which makes room where it stood.
    void SetLootUI(Sprite sprite, std::string_view text, Object& initialParent, float duration);

private:
    Routine Fade(Ref<Object> initialParent, float duration);

    Ref<CanvasGroup> group;
    Ref<Image> img;
    Ref<Text> txt;
};

}  // namespace brindle
