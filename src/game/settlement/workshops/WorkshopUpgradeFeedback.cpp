/*
 * Shows a popup for a gain and floats it upwards. `ShowAt` pulls one from the pool at a world
 * position and hands it to `Init`, which fills in the picture and words and starts the rise. While
 * it rises, the tag is pushed back inside the screen after each frame.
 */
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"

#include "engine/core/Screen.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {
namespace {

constexpr float kPopupRiseHeight = 5;
constexpr float kPopupRiseSeconds = 3;
/// Screen units between a popup and the screen's side.
constexpr float kEdgeMargin = 16;

}  // namespace

void WorkshopUpgradeFeedback::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("upgradeText", upgradeText);
}

void WorkshopUpgradeFeedback::Init(Sprite upgradeIcon, std::string_view text) {
    icon->SetSprite(upgradeIcon);
    upgradeText->SetText(text);
    // A pooled popup may still carry the sideways shift that `KeepOnScreen` gave it last time.
    Tag().SetAnchoredX(0);
    StartRoutine(Anim());
}

void WorkshopUpgradeFeedback::KeepOnScreen() const {
    Rect& tag = Tag();
    const Box2 seen = tag.ScreenBox();
    const float width = seen.max.x - seen.min.x;
    // A tag without any width would make the division below fail.
    if (width <= 0 || tag.Size().x <= 0) return;
    // Positive past the right margin, negative past the left. A tag seen from -4 to 96 is 20 short
    // of the left margin, so `over` is -20; if its own width is 50 units for those 100 on the
    // screen, it moves right by 10.
    const float over = std::max(seen.max.x - (Screen::kWidth - kEdgeMargin), 0.0F) -
                       std::max(kEdgeMargin - seen.min.x, 0.0F);
    if (over != 0) tag.SetAnchoredX(tag.AnchoredPosition().x - over * tag.Size().x / width);
}

Box2 WorkshopUpgradeFeedback::ScreenBox() const {
    const Box2 picture = Rect::Of(icon->Self()).ScreenBox();
    const Box2 words = Rect::Of(upgradeText->Self()).ScreenBox();
    return {glm::min(picture.min, words.min), glm::max(picture.max, words.max)};
}

Roster<WorkshopUpgradeFeedback>& WorkshopUpgradeFeedback::Shown() {
    static Roster<WorkshopUpgradeFeedback> shown;
    return shown;
}

Routine WorkshopUpgradeFeedback::Anim() {
    // The end height counts from where the popup stands now, so it must be placed before `Init`.
    co_await Tween::LocalY(*this, Self().LocalPosition().y + kPopupRiseHeight, kPopupRiseSeconds);
    SetActive(false);
}

void WorkshopUpgradeData::Describe(Fields& fields) {
    fields.Required("upgradeIcon", upgradeIcon);
    fields.Required("upgradeText", upgradeText);
}

void WorkshopUpgradeData::ShowAt(PoolManager& poolManager, Vec3 position) const {
    poolManager.WorkShopUpgradeParticle().PullAt<WorkshopUpgradeFeedback>(position).Init(upgradeIcon,
                                                                                         upgradeText);
}

}  // namespace brindle
