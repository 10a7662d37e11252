#pragma once

#include "engine/ui/ScrollView.hpp"

namespace brindle {

/// Makes its rectangle as tall as a list inside it needs, plus the rest of what it holds, between a least and
/// a most height: a short list gets a short panel, and a long one scrolls.
class FitsList final : public Element {
public:
    void Describe(Fields& fields) override;
    void AfterFrame() override;

private:
    Ref<ScrollView> list;
    /// The height of everything around the list.
    float frame = 0;
    float least = 0;
    float most = 0;
    /// With nothing in the list, for what the panel shows instead.
    float empty = 0;
};

}  // namespace brindle
