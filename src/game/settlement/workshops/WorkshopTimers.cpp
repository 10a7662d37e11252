/*
 * Runs the work timers and, when one calls back while the panel is open, floats an experience
 * popup up from the timer's image.
 */
#include "game/settlement/workshops/WorkshopTimers.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kExperiencePopSeconds = 0.5F;
constexpr float kExperienceRise = 100;
constexpr float kExperienceRiseSeconds = 1;

}  // namespace

void WorkshopTimer::Describe(Fields& fields) {
    fields.Required("questTimeImage", questTimeImage);
}

void WorkshopTimer::OnCreate() {
    _workTimer.OnTimerElapsed.Add(this, &WorkshopTimer::SetRatio);
}

void WorkshopTimer::CreateWorkshopLevelUpgradePopup() const {
    if (!isPanelOpen) return;
    _poolManager->WorkshopPanelExperienceFeedback().Pull<WorkshopPanelExperienceFeedback>().Init(
        questTimeImage->Position());
}

void WorkshopTimerAuto::Init(float time) {
    WorkTimer().SetDuration(time);
    WorkTimer().StartTimer([this] { CreateWorkshopLevelUpgradePopup(); });
}

void WorkshopTimerVillager::Play(float time) {
    SetActive(true);
    WorkTimer().SetDuration(time);
    WorkTimer().StartTimer([this] { DisableQuestTime(); });
}

void WorkshopTimerVillager::DisableQuestTime() {
    // The popup comes first, while the image it starts from is still active.
    CreateWorkshopLevelUpgradePopup();
    WorkTimer().StopTimer();
    SetActive(false);
}

// pos is taken by value, so it survives the waits. The scale is 0 before the first wait, so the
// popup is not seen at full size too early. It grows for 0.5 seconds, then rises for 1 second, for
// example from y 200 to 300.
Routine WorkshopPanelExperienceFeedback::Play(Vec2 pos) {
    Self().SetLocalScale(Vec3(0));
    Self().SetPosition({pos, 0});
    co_await Tween::Scale(*this, 1, kExperiencePopSeconds).Eased(Ease::OutBounce);
    co_await Tween::Y(*this, pos.y + kExperienceRise, kExperienceRiseSeconds);
    SetActive(false);
}

}  // namespace brindle
