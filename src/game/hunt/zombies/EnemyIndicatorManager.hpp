#pragma once

#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Ref.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

class Camera;
class CanvasGroup;
class Image;

/// A face at the edge of the screen whose background points at a zombie out of sight.
class Indicator final : public Component {
public:
    struct IndicatorUIContext {
        Ref<Object> target;
        Sprite iconSprite;
        Vec2 scale{1};
        Color bgColor;
    };

    void Describe(Fields& fields) override;
    void OnDisable() override { SetVisible(false); }

    void Initialize(const IndicatorUIContext& ctx);
    Object* Target() const { return _context.target.Get(); }
    void SetVisible(bool visible);
    /// In degrees from pointing right. The face stays upright.
    void SetRotation(float angle) const;

private:
    Ref<CanvasGroup> group;
    Ref<Image> iconImage;
    Ref<Image> bgImage;

    IndicatorUIContext _context;
    Tween _scaleTween;
};

/// Keeps an indicator for each enemy, and shows it while that enemy is off the screen.
class EnemyIndicatorManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void AfterFrame() override;

    void AddTarget(const Indicator::IndicatorUIContext& ctx);
    void RemoveEnemy(const Object& enemy);

private:
    std::vector<Indicator*>::iterator FindIndicator(const Object& enemy);
    Indicator& TakeIndicator();
    void Place(Indicator& indicator) const;

    Ref<Camera> mainCamera;
    Ref<Object> canvasRect;
    TemplateOf<Indicator> indicatorPrefab;

    std::vector<Indicator*> _enemyIndicators;
    std::vector<Indicator*> _indicatorPool;
};

}  // namespace brindle
