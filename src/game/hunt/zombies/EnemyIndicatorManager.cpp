/*
 * Points from the edge of the screen at registered enemies that the camera does not show.
 * AddTarget takes an indicator from the pool or makes a new one, and RemoveEnemy switches it off
 * and puts it back, so an indicator is in one of the two lists at a time. After each frame the
 * targets are projected to the screen, and an indicator is turned and moved only while its point
 * falls outside.
 */
#include "game/hunt/zombies/EnemyIndicatorManager.hpp"

#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

constexpr float kPopUpSeconds = 0.1F;
/// How close to the sides, and to the top and bottom, the middle of an indicator comes.
constexpr Vec2 kEdgeMargin{50, 25};
/// The camera looks along the road, so the world's x is the screen's y.
constexpr float kRoadToScreenDegrees = -90;

}  // namespace

void Indicator::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("iconImage", iconImage);
    fields.Required("bgImage", bgImage);
}

void Indicator::Initialize(const IndicatorUIContext& ctx) {
    _context = ctx;
    group->SetAlpha(0);
    iconImage->SetSprite(ctx.iconSprite);
    bgImage->SetColor(ctx.bgColor);
}

void Indicator::SetVisible(bool visible) {
    // Visibility is read back from the alpha, so the call made each frame returns here unless
    // something changes, and the pop-up is not restarted.
    if (visible == (group->Alpha() > 0)) return;
    group->SetAlpha(visible ? 1 : 0);
    // An older pop-up must end first, or it would go on writing the scale.
    _scaleTween.Stop();
    if (!visible) return;
    Self().SetLocalScale(Vec3(0));
    _scaleTween = Tween::Scale(*this, Vec3(_context.scale, 1), kPopUpSeconds).Eased(Ease::OutSine);
}

void Indicator::SetRotation(float angle) const {
    Self().SetLocalRotation(glm::angleAxis(glm::radians(angle), kForward));
    iconImage->Self().SetRotation(kNoRotation);
}

void EnemyIndicatorManager::Describe(Fields& fields) {
    fields.Optional("mainCamera", mainCamera);
    canvasRect = &Self();
    fields.Optional("canvasRect", canvasRect);
    fields.Required("indicatorPrefab", indicatorPrefab);
}

void EnemyIndicatorManager::Start() {
    if (!mainCamera) mainCamera = Camera::Main();
}

void EnemyIndicatorManager::AddTarget(const Indicator::IndicatorUIContext& ctx) {
    // A second call for the same enemy is ignored, along with its new context.
    if (FindIndicator(*ctx.target) != _enemyIndicators.end()) return;
    _enemyIndicators.push_back(&TakeIndicator());
    _enemyIndicators.back()->Initialize(ctx);
}

// Switching the indicator off runs OnDisable, which hides it and stops its tween, so it enters the
// pool invisible.
void EnemyIndicatorManager::RemoveEnemy(const Object& enemy) {
    const auto found = FindIndicator(enemy);
    if (found == _enemyIndicators.end()) return;
    (*found)->SetActive(false);
    _indicatorPool.push_back(*found);
    // Comes last, since erasing invalidates the iterator that the lines above read.
    _enemyIndicators.erase(found);
}

std::vector<Indicator*>::iterator EnemyIndicatorManager::FindIndicator(const Object& enemy) {
    return std::find_if(_enemyIndicators.begin(), _enemyIndicators.end(),
                        [&](const Indicator* indicator) { return indicator->Target() == &enemy; });
}

Indicator& EnemyIndicatorManager::TakeIndicator() {
    if (_indicatorPool.empty()) return indicatorPrefab.Instantiate(canvasRect.Get());
    Indicator& indicator = *_indicatorPool.back();
    _indicatorPool.pop_back();
    indicator.SetActive(true);
    return indicator;
}

void EnemyIndicatorManager::AfterFrame() {
    for (Indicator* indicator : _enemyIndicators) Place(*indicator);
}

void EnemyIndicatorManager::Place(Indicator& indicator) const {
    const Vec3 target = indicator.Target()->Position();
    const Vec3 point = mainCamera->WorldToScreen(target);
    const Vec2 screen = Screen::Size();
    // The test of z is needed because a point behind the camera can still project to x and y
    // within the screen.
    const bool isOnScreen =
        point.z > 0 && point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
    indicator.SetVisible(!isOnScreen);
    if (isOnScreen) return;
    const Vec3 toCamera = mainCamera->Position() - target;
    // A target 10 further along x at the camera's z gives a toCamera of -10 in x and 0 in z; atan2
    // makes that 180 degrees, and the offset turns it to 90, which is up.
    indicator.SetRotation(glm::degrees(std::atan2(toCamera.z, toCamera.x)) + kRoadToScreenDegrees);
    // On a screen of 1000 by 600, a point at (1200, 300) is pulled in to (950, 300).
    indicator.Self().SetPosition(Vec3(glm::clamp(Vec2(point), kEdgeMargin, screen - kEdgeMargin), 0));
}

}  // namespace brindle
