#pragma once

#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

/// Fades a piece of the interface while a town popup rises behind it, so that the popup can be read through
/// it.
class GivesWayToPopups final : public Element {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The alpha while a popup is behind it.
    float faded = 0.3F;
    /// How long a full fade takes.
    float seconds = 0.2F;

    Ref<CanvasGroup> _group;
};

}  // namespace brindle
