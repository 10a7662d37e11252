#pragma once

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "game/foundation/camera/InputActions.hpp"

namespace brindle {

class Camera;

/// Passes the end of every touch to whatever is under it on the road, even through the interface.
class ZombieHuntInputController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void HandleRelease() const;

    Ref<Camera> camera;

    PlayerInteractions _playerInteractions;
};

}  // namespace brindle
