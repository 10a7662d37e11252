/*
 * Plays a flight of pooled icons as a set of delayed tweens for each icon. StartImageAnimation
 * pulls and poses all the icons in one call and spaces them by a growing delay; no per-frame
 * update follows. Each icon swells and turns at the spawn point, then flies to the target, and the
 * end of its last tween reports the landing and resets it. The static timing methods use the same
 * constants as the tweens, so callers can line up their own effects.
 */
#include "game/foundation/effects/ImageAnimator.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {
namespace {

constexpr float kSecondsBetweenIcons = 0.1F;
constexpr float kSwellSeconds = 0.3F;
constexpr float kSwollenScale = 1.75F;
constexpr float kHoverSeconds = 0.5F;
constexpr float kFlightSeconds = 0.8F;
constexpr int kScatterUnits = 100;
constexpr int kTiltDegrees = 30;
constexpr float kNoScaleSquared = 1e-10F;

// The upper end is left out: a reach of 30 gives whole numbers from -30 to 29.
float WholeSpread(int reach) {
    return static_cast<float>(Random::Range(-reach, reach));
}

}  // namespace

void AnimatedImage::Initialize(Sprite sprite) {
    auto& image = Self().Get<Image>();
    image.SetSprite(sprite);
    image.SetKeepAspect(true);
    image.SetRaycastTarget(false);
}

float ImageAnimator::SecondsToFirstLanding() {
    return kHoverSeconds + kFlightSeconds;
}

float ImageAnimator::SecondsOfLandings(int amount) {
    // Icons are spaced by the gaps between them, so 15 icons land over 14 x 0.1 = 1.4 seconds. One
    // icon has no gap, and the maximum keeps an amount of zero from giving a negative time.
    return kSecondsBetweenIcons * static_cast<float>(std::max(amount - 1, 0));
}

void ImageAnimator::StartImageAnimation(const ImageAnimationContext& context) {
    for (int index = 0; index < context.amount; ++index) {
        AnimatedImage& image = GetAnimatedImage();
        image.Self().SetParent(&Self(), Keep::LocalPose);
        image.Initialize(context.sprite);
        image.Self().SetPosition(Vec3(context.spawnPosition, 0));
        // This must follow SetPosition, because the scatter is added to the position that the icon
        // already has.
        SetImageProperties(image);
        Fly(image, context, kSecondsBetweenIcons * static_cast<float>(index));
    }
    if (context.onSequenceComplete) context.onSequenceComplete();
}

AnimatedImage& ImageAnimator::GetAnimatedImage() {
    return _poolManager->AnimatedImagePool().Pull<AnimatedImage>();
}

void ImageAnimator::Fly(AnimatedImage& image, const ImageAnimationContext& context, float delay) {
    const bool hasEndScale = glm::dot(context.endScale, context.endScale) >= kNoScaleSquared;
    const float takeOff = delay + kHoverSeconds;
    const auto play = [](const Tween& tween, Ease ease, float after) {
        return tween.Eased(ease).After(after).Unscaled();
    };
    // The swell ends after 0.3 seconds, before the flight starts at 0.5, so the two scale tweens
    // never work on the icon together.
    play(Tween::Scale(image, kSwollenScale, kSwellSeconds), Ease::OutBack, delay);
    play(Tween::LocalRotation(image, FromEuler(context.endRotation), kHoverSeconds), Ease::InCirc, delay);
    play(Tween::Position(image, Vec3(context.targetPosition, 0), kFlightSeconds), Ease::InBack, takeOff);
    play(Tween::Scale(image, hasEndScale ? context.endScale : Vec3(1), kFlightSeconds), Ease::OutBack,
         takeOff)
        .OnComplete(image, [&image, onLanded = context.onSingleComplete] {
            if (onLanded) onLanded();
            ResetImageProperties(image);
        });
}

void ImageAnimator::SetImageProperties(AnimatedImage& image) {
    Rect& rect = image.GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             Vec2{WholeSpread(kScatterUnits), WholeSpread(kScatterUnits)});
    image.Self().SetLocalRotation(FromEuler({0, 0, WholeSpread(kTiltDegrees)}));
    image.Self().SetLocalScale(Vec3(0));
}

void ImageAnimator::ResetImageProperties(AnimatedImage& image) {
    image.GetRect().SetAnchoredPosition(Vec2(0));
    image.Self().SetLocalRotation(kNoRotation);
    image.Self().SetLocalScale(Vec3(0));
    image.SetActive(false);
}

}  // namespace brindle
