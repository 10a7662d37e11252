#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {
namespace {

constexpr float kPopupRiseHeight = 5;
constexpr float kPopupRiseSeconds = 3;

}  // namespace

void WorkshopUpgradeFeedback::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("upgradeText", upgradeText);
}

void WorkshopUpgradeFeedback::Init(Sprite upgradeIcon, std::string_view text) {
    icon->SetSprite(upgradeIcon);
    upgradeText->SetText(text);
    StartRoutine(Anim());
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
