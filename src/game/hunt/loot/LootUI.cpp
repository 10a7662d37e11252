/*
 * Fills a label with an icon and a text, then lifts and fades it over the same duration before it
 * is switched off. Place the label before calling SetLootUI, since the rise is measured from where
 * it stands when the fade starts.
 */
#include "game/hunt/loot/LootUI.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"

namespace brindle {
namespace {

constexpr float kLabelRise = 50;

}  // namespace

void LootUI::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("img", img);
    fields.Required("txt", txt);
}

void LootUI::OnEnable() {
    BrindleExtensions::Activate(*group, false);
}

void LootUI::SetLootUI(Sprite sprite, std::string_view text, Object& initialParent, float duration) {
    img->SetSprite(sprite);
    txt->SetText(text);
    StartRoutine(Fade(&initialParent, duration));
}

// The parameters are held by value, because the coroutine runs on after SetLootUI has returned.
Routine LootUI::Fade(Ref<Object> initialParent, float duration) {
    co_await Sequence(WhileEnabled())
        .Chain(Tween::Alpha(*group, 0, duration).Eased(Ease::InQuad))
        .Group(Tween::LocalY(*this, Self().LocalPosition().y + kLabelRise, duration));
    // Changing the parent takes the label out of the loot area's children, whose count decides the
    // row of the next label.
    Self().SetParent(initialParent.Get());
    SetActive(false);
}

}  // namespace brindle
