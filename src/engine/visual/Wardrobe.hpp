#pragma once

#include "engine/visual/ModelRenderer.hpp"

namespace brindle {

/// Deals looks to a crowd: each figure that is made wears the next one, over what its renderer already has.
class Wardrobe final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<ModelLook> looks;
};

/// A piece that the nearest renderer above wears for as long as this object is active.
class WornPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Wear(piece); }
    void OnDisable() override { Wear(nullptr); }

private:
    void Wear(Model* worn) const;

    Model* piece = nullptr;
};

}  // namespace brindle
