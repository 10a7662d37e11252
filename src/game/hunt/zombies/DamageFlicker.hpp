#pragma once

#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class ModelRenderer;

/// Flashes some models when content tells it to, as on a hit.
class DamageFlicker final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnDisable() override { StopFlicker(); }

    void Initialize(std::vector<Ref<ModelRenderer>> renderers) { targetRenderers = std::move(renderers); }
    void TriggerFlicker();
    /// Never leaves a model lit.
    void StopFlicker();

private:
    Routine Flicker();
    void SetEmission(Color color) const;

    std::vector<Ref<ModelRenderer>> targetRenderers;
    Color flickerColor = kWhite;
    /// Of all the flashes and their pauses together.
    float flickerDuration = 0.1F;
    int flickerCount = 1;
    Color originalColor = kBlack;
};

}  // namespace brindle
