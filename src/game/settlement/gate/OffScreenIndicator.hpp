#pragma once

#include "game/foundation/views/ViewController.hpp"

namespace brindle {

class Camera;

/// The marker that shows while someone waits at the gate.
class OffsetIndicatorView final : public GroupView {
public:
    void OnEnable() override;

    Object& GetRectTransform() const { return Self(); }
};

/// Keeps the gate's marker over a point of the town, or at the edge of the screen nearest to it.
class OffScreenIndicator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController);
    void AfterFrame() override;

private:
    Ref<Object> target;
    Ref<Camera> mainCamera;
    /// How far the marker stays from the sides, and from the top and bottom, in screen units.
    Vec2 edgeOffset{50};

    Ref<OffsetIndicatorView> _offsetIndicatorView;
};

}  // namespace brindle
