#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Sets the frame rate, and keeps the screen awake while the player only watches.
class GameConfig final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    /// One above the usual display's, so that the limit never costs a frame.
    int targetFps = 61;
};

}  // namespace brindle
