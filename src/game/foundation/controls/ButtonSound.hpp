#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace brindle {

/// Answers a tap on the button of its object with one sound, and a tap that the button refuses with another.
class ButtonSound final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

private:
    AudioClip clip;
    AudioClip refusal;

    bool _wasAccepted = false;
};

}  // namespace brindle
