#pragma once

#include <functional>

#include "engine/ui/Image.hpp"
#include "game/foundation/helpers/SingleInstance.hpp"

namespace brindle {

class PoolManager;

/// One pooled icon of a flight.
class AnimatedImage final : public Element {
public:
    void Initialize(Sprite sprite);
};

/// Bursts pooled icons out at one point of the screen and flies them, one after another, to a second.
/// It ignores the time scale.
class ImageAnimator final : public SingleInstance<ImageAnimator> {
public:
    struct ImageAnimationContext {
        int amount = 0;
        Sprite sprite{};
        Vec2 spawnPosition{0};
        Vec2 targetPosition{0};
        Vec3 endRotation{0};
        /// Zero means one.
        Vec3 endScale{0};
        /// As each icon lands.
        std::function<void()> onSingleComplete{};
        /// As soon as all icons are under way.
        std::function<void()> onSequenceComplete{};
    };

    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }

    void StartImageAnimation(const ImageAnimationContext& context);

    /// When the first of a flight's icons lands, and how long after it the last one does.
    static float SecondsToFirstLanding();
    static float SecondsOfLandings(int amount);

private:
    AnimatedImage& GetAnimatedImage();
    static void Fly(AnimatedImage& image, const ImageAnimationContext& context, float delay);
    static void SetImageProperties(AnimatedImage& image);
    static void ResetImageProperties(AnimatedImage& image);

    PoolManager* _poolManager = nullptr;
};

}  // namespace brindle
