/*
 * Fills a bar with the player's points and gives a prize when they land on a threshold. Build
 * waits while _totalProgress is counted, then spaces the prize icons along the bar. AddExperience
 * saves the points, moves the fill, ticks the icon reached and gives a gem, or a chest for the
 * final prize. A reset stops any building, removes the icons and saves zero points.
 */
#include "game/rewards/progress/LevelProgress.hpp"

#include "engine/core/Waits.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"

namespace brindle {
namespace {

constexpr std::string_view kProgressKey = "LevelProgress";
/// Long enough for the town's machines and the upgrade rows to add their points to the total.
constexpr float kCountingSeconds = 1.5F;
constexpr float kFinalPrizeScale = 1.2F;
constexpr int kDebugLeap = 10;

}  // namespace

void LevelProgress::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("slider", slider);
    fields.Required("levelProgressPrizeChild", levelProgressPrizeChild);
    fields.Required("levelProgressPrizeParent", levelProgressPrizeParent);
    fields.Required("sceneSettingsSo", sceneSettingsSo);
    fields.Required("prizeSprite", prizeSprite);
    fields.Required("tick", tick);
    fields.Required("gem", gem);
    fields.Required("chests", chests);
    // Build and GivePrizeFinal index chests by town level, so a shorter list would be read past
    // its end. The null test comes first because the settings may be unset when this check runs.
    fields.Expect(!sceneSettingsSo || std::ssize(chests) >= sceneSettingsSo->LevelCount(), "chests",
                  "one for each town");
    fields.Required("firstTownPrizes", firstTownPrizes);
    // In Build this is the whole divisor when the level is 0, so it can't be 0 either.
    fields.Expect(firstTownPrizes > 0, "firstTownPrizes", "above 0, for the chest");
}

void LevelProgress::OnCreate() {
    // Read now, so that a point earned while the bar is still counting adds to the stored ones.
    _progressValue = std::max(BrindleSave::Load(kProgressKey, 0.0F), 0.0F);
    ShowFill();
}

void LevelProgress::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnGameplayLoaded, &LevelProgress::OnGameplayLoaded);
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &LevelProgress::ResetData);
}

void LevelProgress::Update() {
    if (Input::KeyWentDown('P')) AddExperience(1);
    if (Input::KeyWentDown('O')) AddExperience(kDebugLeap);
}

void LevelProgress::Active() {
    BrindleExtensions::Activate(*canvasGroup);
}

void LevelProgress::DeActive() {
    BrindleExtensions::Deactivate(*canvasGroup);
}

Routine LevelProgress::Build() {
    co_await Seconds(kCountingSeconds);
    // Each town has one prize more than the last: level 2 with firstTownPrizes at 3 gives 5.
    const int count = sceneSettingsSo->Level() + firstTownPrizes;
    const int step = _totalProgress / count;
    // Thresholds are counted back from the total, so the remainder of the integer division falls
    // before the first prize. A total of 103 with 5 prizes has a step of 20 and thresholds at 23,
    // 43, 63, 83 and 103.
    for (int stepsToGo = count - 1; stepsToGo > 0; --stepsToGo) {
        AddPrize(_totalProgress - stepsToGo * step, prizeSprite, 1);
    }
    // Must be added last, since AddExperience takes the list's last entry for the chest.
    AddPrize(_totalProgress, chests[sceneSettingsSo->Level()]->chestIcon, kFinalPrizeScale);
    ShowFill();
}

void LevelProgress::AddPrize(int threshold, Sprite sprite, float scale) {
    Image& icon = levelProgressPrizeChild.Instantiate(levelProgressPrizeParent.Get());
    // Thresholds that the restored points already cover start out ticked, and nothing is paid for
    // them here.
    icon.SetSprite(static_cast<float>(threshold) <= _progressValue ? tick : sprite);
    icon.Self().SetLocalScale(Vec3(scale));
    // The threshold's share of the total becomes the horizontal anchor: 43 of 103 sits at about
    // 0.42. The max avoids a division by zero when no points were counted.
    const Vec2 place(static_cast<float>(threshold) / static_cast<float>(std::max(_totalProgress, 1)), 0.5F);
    icon.GetRect().SetAnchor({place, place});
    _levelProgressPrizes.push_back({threshold, &icon});
}

void LevelProgress::AddExperience(int points) {
    SetProgress(_progressValue + static_cast<float>(points));
    // Searched from the end, so the final prize wins when thresholds coincide. A total of 3 with 5
    // prizes has a step of 0 and puts all of them at 3.
    const auto reached =
        std::find_if(_levelProgressPrizes.rbegin(), _levelProgressPrizes.rend(), [this](const Prize& prize) {
            return Approximately(_progressValue, static_cast<float>(prize.threshold));
        });
    // Also the way out before Build has run: the list is empty, so points only move the fill.
    if (reached == _levelProgressPrizes.rend()) return;
    reached->icon->SetSprite(tick);
    if (reached == _levelProgressPrizes.rbegin()) {
        GivePrizeFinal();
    } else {
        GivePrizeSection(*reached);
    }
}

void LevelProgress::GivePrizeFinal() const {
    RandomChestLoot(*chests[sceneSettingsSo->Level()], *_inventory).GetRandomChestLoot();
}

void LevelProgress::GivePrizeSection(const Prize& prize) const {
    gem->Increase(1);
    GameEvents::OnCollectEffect.Raise(ResourceType::Gem, prize.icon->Position(), kRewardIconCount);
}

void LevelProgress::SetProgress(float value) {
    _progressValue = value;
    BrindleSave::Save(value, kProgressKey);
    ShowFill();
}

void LevelProgress::ShowFill() const {
    // The total is 0 until points are counted and again after a reset, and the bar is then drawn
    // empty instead of dividing by it.
    slider->SetFillAmount(_totalProgress > 0 ? _progressValue / static_cast<float>(_totalProgress) : 0);
}

void LevelProgress::ResetData() {
    // Stopped first, because a Build still waiting would add its prizes after the clean-up.
    _building.Stop();
    // Cleared before the icons are destroyed, so no entry is left pointing at a dead one.
    _levelProgressPrizes.clear();
    levelProgressPrizeParent->DestroyChildren();
    _totalProgress = 0;
    SetProgress(0);
}

}  // namespace brindle
