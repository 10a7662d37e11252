#include "game/hunt/screens/Announcement.hpp"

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

}  // namespace

void Announcement::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("text", text);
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

void Announcement::Clear() {
    _fade.Stop();
    group->SetAlpha(0);
    text->SetText("");
}

bool Announcement::IsVisible() const {
    return group->Alpha() > kFaintestAlpha;
}

Box2 Announcement::ScreenBox() const {
    return group->GetRect().ScreenBox();
}

}  // namespace brindle
