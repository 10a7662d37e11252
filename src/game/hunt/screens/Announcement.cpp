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
/// A line that finds too little room over the vehicle shrinks to fit, but no further than this, where its
/// smaller letters still read at a glance.
constexpr float kSmallestFit = 0.7F;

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
    const float floor = screenY + kOverGap;
    const float ceiling = under->ScreenBox().min.y - kOverGap;
    Span ink = InkOnScreen();
    float fit = 1;
    if (const float height = ink.top - ink.bottom; height > ceiling - floor) {
        fit = std::max((ceiling - floor) / height, kSmallestFit);
        group->Self().SetLocalScale(Vec3(fit));
        ink = InkOnScreen();
    }
    const float rise = std::clamp(floor - ink.bottom, 0.0F, std::max(ceiling - ink.top, 0.0F));
    // The group moves in its parent's units, which its own scale leaves out.
    group->GetRect().SetAnchoredY(*_homeY + rise * fit / ink.scale);
}

Announcement::Span Announcement::InkOnScreen() {
    Rect& rect = text->GetRect();
    const Box2 local = rect.LocalBox();
    const Box2 screen = rect.ScreenBox();
    const float scale = screen.Size().y / local.Size().y;
    const Box2 ink = text->InkBox();
    return {.bottom = screen.min.y + (ink.min.y - local.min.y) * scale,
            .top = screen.min.y + (ink.max.y - local.min.y) * scale,
            .scale = scale};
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
    group->Self().SetLocalScale(Vec3(1));
}

bool Announcement::IsVisible() const {
    return group->Alpha() > kFaintestAlpha;
}

Box2 Announcement::ScreenBox() const {
    return group->GetRect().ScreenBox();
}

}  // namespace brindle
