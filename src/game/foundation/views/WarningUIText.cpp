/*
 * Shows a warning that rises and fades out, then hides its view. One text and one sequence serve
 * every warning, so a new one replaces the last.
 */
#include "game/foundation/views/WarningUIText.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr Vec2 kWarningRise{0, 100};

}  // namespace

void WarningUIText::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("warningText", warningText);
}

void WarningUIText::OnCreate() {
    // Remembered before any animation moves the text, as each warning starts from here.
    _initialPos = warningText->GetRect().AnchoredPosition();
}

void WarningUIText::InitializeWarningText(const std::string& description, float duration) {
    auto& rect = warningText->GetRect();
    // The old sequence has to stop before the reset, or it would go on moving and fading the new
    // text.
    _seq.Stop();
    Show();
    rect.SetAnchoredPosition(_initialPos);
    warningText->SetAlpha(1);
    warningText->SetText(description);
    _seq = Sequence(*this)
               .Chain(Tween::AnchoredPosition(rect, _initialPos + kWarningRise, duration))
               .Group(Tween::Alpha(*warningText, 0, duration))
               .OnComplete(*this, [this] { Hide(); });
}

}  // namespace brindle
