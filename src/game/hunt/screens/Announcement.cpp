#include "game/hunt/screens/Announcement.hpp"

#include <algorithm>

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {
namespace {

constexpr float kAnnounceDelaySeconds = 0.5F;
constexpr float kAnnounceFadeSeconds = 0.75F;
constexpr float kAnnounceHoldSeconds = 2;
constexpr float kFaintestAlpha = 0.01F;
/// Between a raised line's letters and what they stand over.
constexpr float kOverGap = 16;

}  // namespace

void Announcement::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("text", text);
    fields.Optional("under", under);
}

void Announcement::Play(std::string_view line) {
    Clear();
    text->SetText(line);
    _fade = Sequence(*group)
                .ChainDelay(kAnnounceDelaySeconds)
                .Chain(Tween::Alpha(*group, 1, kAnnounceFadeSeconds))
                .ChainDelay(kAnnounceHoldSeconds)
                .Chain(Tween::Alpha(*group, 0, kAnnounceFadeSeconds));
}

void Announcement::KeepOver(float screenY) {
    GoHome();
    if (!under) return;
    Rect& rect = text->GetRect();
    const Box2 local = rect.LocalBox();
    const Box2 screen = rect.ScreenBox();
    const float scale = screen.Size().y / local.Size().y;
    const Box2 ink = text->InkBox();
    const float inkBottom = screen.min.y + (ink.min.y - local.min.y) * scale;
    const float inkTop = screen.min.y + (ink.max.y - local.min.y) * scale;
    const float room = under->ScreenBox().min.y - kOverGap - inkTop;
    const float rise = std::clamp(screenY + kOverGap - inkBottom, 0.0F, std::max(room, 0.0F));
    group->GetRect().SetAnchoredY(*_homeY + rise / scale);
}

void Announcement::Clear() {
    _fade.Stop();
    group->SetAlpha(0);
    text->SetText("");
    GoHome();
}

void Announcement::GoHome() {
    Rect& rect = group->GetRect();
    if (!_homeY) _homeY = rect.AnchoredPosition().y;
    rect.SetAnchoredY(*_homeY);
}

bool Announcement::IsVisible() const {
    return group->Alpha() > kFaintestAlpha;
}

Box2 Announcement::ScreenBox() const {
    return group->GetRect().ScreenBox();
}

}  // namespace brindle
