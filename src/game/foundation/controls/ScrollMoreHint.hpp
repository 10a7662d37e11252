#pragma once

#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

class ScrollView;

/// Shows its object, such as an arrow at the edge of a row, while its list holds more than it shows beyond
/// its far end (the right of a row, the bottom of a column), so that a card cut at the edge reads as one more
/// to scroll to.
class ScrollMoreHint final : public Element {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Ref<ScrollView> scrollView;

    Ref<CanvasGroup> _group;
};

}  // namespace brindle
