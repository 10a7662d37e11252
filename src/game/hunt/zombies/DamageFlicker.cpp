/*
 * Flashes the emission of a set of models a given number of times. TriggerFlicker restarts the
 * Flicker routine, and StopFlicker, also run on disabling, ends it and puts originalColor back.
 */
#include "game/hunt/zombies/DamageFlicker.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/ModelRenderer.hpp"

namespace brindle {

void DamageFlicker::Describe(Fields& fields) {
    fields.Optional("targetRenderers", targetRenderers);
    fields.Optional("flickerColor", flickerColor);
    fields.Optional("flickerDuration", flickerDuration);
    fields.Optional("flickerCount", flickerCount);
    fields.Optional("originalColor", originalColor);
}

void DamageFlicker::Expose(Operations& operations) {
    operations.Add("TriggerFlicker", this, &DamageFlicker::TriggerFlicker);
    operations.Add("StopFlicker", this, &DamageFlicker::StopFlicker);
}

void DamageFlicker::TriggerFlicker() {
    // Two routines at once would darken each other's flashes.
    StopAllRoutines();
    StartRoutine(Flicker());
}

void DamageFlicker::StopFlicker() {
    StopAllRoutines();
    // A routine cut off mid-flash cannot do this itself.
    SetEmission(originalColor);
}

Routine DamageFlicker::Flicker() {
    for (int flash = 0; flash < flickerCount; ++flash) {
        // With 0.6 seconds and 3 flashes, each is lit for 0.1 and dark for 0.1. A count of zero
        // never gets here, so nothing divides by it.
        const float interval = flickerDuration / static_cast<float>(2 * flickerCount);
        SetEmission(flickerColor);
        co_await Seconds(interval);
        SetEmission(originalColor);
        co_await Seconds(interval);
    }
}

void DamageFlicker::SetEmission(Color color) const {
    for (const Ref<ModelRenderer>& renderer : targetRenderers) {
        if (renderer) renderer->SetEmission(color);
    }
}

}  // namespace brindle
