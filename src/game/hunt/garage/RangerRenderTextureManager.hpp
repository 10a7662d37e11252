#pragma once

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

class AnimatorController;

/// Stands one ranger's model before a camera that films it for the interface.
class RangerRenderTextureManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Spawn(const Template& obj);

private:
    AnimatorController* rangerRenderTextureAnimatorController = nullptr;
    Ref<Object> rangerSpawnParent;

    Ref<Object> _rangerModel;
};

}  // namespace brindle
