#pragma once

#include "engine/motion/Animator.hpp"
#include "engine/visual/ModelRenderer.hpp"

namespace brindle {

/// Dresses the figure on its object at random, and anew every second. Each weapon has its own animation.
class brom_governor final : public Component {  // NOLINT(readability-identifier-naming)
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Dress() const;

    std::vector<Model*> tops, bottoms, head, shoes, weapons;
    std::vector<AnimatorController*> weaponOverrides;

    float _time = 0;
};

}  // namespace brindle
