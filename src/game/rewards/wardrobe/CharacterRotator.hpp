#pragma once

#include <optional>

#include "engine/scene/Component.hpp"

namespace brindle {

/// Lets the player turn a figure by dragging sideways across its picture.
class CharacterRotator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { _initialRotation = character->LocalRotation(); }
    void Update() override;
    void OnDisable() override { _previousX.reset(); }

    void ResetEulerAngles() const;

private:
    Ref<Object> character;
    /// The element that shows the figure. A press on any other part of the interface turns nothing.
    Ref<Object> picture;
    float rotationSpeed = 5;

    /// Only during a drag.
    std::optional<float> _previousX;
    std::optional<Quat> _initialRotation;
};

}  // namespace brindle
