#pragma once

#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

/// Fades a piece of the interface, on its own canvas group, while something covers it: a popup that rises
/// behind it, or one that would leave parts of it peeking out. Each kind says when it is covered.
class GivesWay : public Element {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual bool IsCovered() const = 0;

    /// The alpha while it is covered.
    float faded = 0.3F;
    /// How long a full fade takes; 0 for at once.
    float seconds = 0.2F;

private:
    Ref<CanvasGroup> _group;
};

}  // namespace brindle
